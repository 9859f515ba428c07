#include "platform/net/Transfer.h"

#include "common/Strings.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr long MOST_REDIRECTS = 8;
constexpr long SILENCE_SECONDS = 60;

} // namespace

Transfer::Transfer(HttpRequest request, const std::string& certificates) : request_(std::move(request)) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    const bool secure = common::toLower(request_.url).starts_with("https:");

    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, request_.redirects == Redirects::Follow ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    set(CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.mostBytes));
    set(CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);

    if (!certificates.empty()) {
        curl_blob blob{const_cast<char*>(certificates.data()), certificates.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
    }
    if (request_.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    for (const auto& [name, value] : request_.headers) {
        // "name:" alone would tell libcurl to leave the header out.
        const std::string line =
            value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

double Transfer::total() const {
    curl_off_t length = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<double>(length) : 0;
}

std::optional<Failure> Transfer::failure(CURLcode result) const {
    // The query may hold an e-mail address or a key, and failures get logged.
    const std::string place = request_.url.substr(0, request_.url.find('?'));
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
        return Failure{fmt::format("{}: the answer is longer than {} bytes", place, request_.mostBytes)};
    }
    if (result != CURLE_OK) {
        return Failure{fmt::format("{}: {}", place, curl_easy_strerror(result))};
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        return Failure{fmt::format("{}: the server answered {}", place, status), static_cast<int>(status)};
    }
    return std::nullopt;
}

std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.body_.size() + length > transfer.request_.mostBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body_.append(data, length);
    return length;
}

} // namespace platform
