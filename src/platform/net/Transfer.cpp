#include "platform/net/Transfer.h"

#include "common/Strings.h"

#include <fmt/format.h>

#include <new>

namespace platform {
namespace {

constexpr long MOST_REDIRECTS = 8;
constexpr long SILENCE_SECONDS = 60;

} // namespace

Transfer::Transfer(HttpRequest request, const std::string& certificates, std::unique_ptr<FileDraft> draft)
    : request_(std::move(request)), draft_(std::move(draft)) {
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
    if (result == CURLE_WRITE_ERROR && !keepingFailed_.empty()) {
        return Failure{fmt::format("{}: {}", place(), keepingFailed_)};
    }
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
        return Failure{fmt::format("{}: the answer is longer than {} bytes", place(), request_.mostBytes)};
    }
    if (result != CURLE_OK) {
        return Failure{fmt::format("{}: {}", place(), curl_easy_strerror(result))};
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        return Failure{fmt::format("{}: the server answered {}", place(), status), static_cast<int>(status)};
    }
    return std::nullopt;
}

std::optional<Failure> Transfer::keep() {
    if (draft_) {
        try {
            draft_->commit();
        } catch (const std::exception& error) {
            return Failure{fmt::format("{}: {}", place(), error.what())};
        }
    }
    return std::nullopt;
}

void Transfer::noteKeepingFailed(const char* reason) noexcept {
    try {
        keepingFailed_ = reason;
    } catch (...) {
        // The failure then reads as an answer that is too long.
    }
}

// The query may hold an e-mail address or a key, and failures get logged.
std::string Transfer::place() const {
    return request_.url.substr(0, request_.url.find('?'));
}

// Nothing may be thrown through libcurl: whatever goes wrong here ends the transfer as a failure.
std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.received_ + length > transfer.request_.mostBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        if (transfer.draft_) {
            transfer.draft_->append({data, length});
        } else {
            transfer.body_.append(data, length);
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(transfer.body_);
        transfer.noteKeepingFailed("there is not enough memory for the answer");
        return CURL_WRITEFUNC_ERROR;
    } catch (const std::exception& error) {
        transfer.noteKeepingFailed(error.what());
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.received_ += length;
    return length;
}

} // namespace platform
