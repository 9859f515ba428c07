#pragma once

#include "platform/net/Http.h"
#include "platform/storage/FileDraft.h"

#include <curl/curl.h>

#include <memory>

namespace platform {

/// One request as libcurl sees it, and the answer as it comes in.
class Transfer {
public:
    /// `certificates` is a PEM text to trust in place of the system's authorities, or empty. With a
    /// `draft` the answer goes into it as it comes, and the body stays empty.
    Transfer(HttpRequest request, const std::string& certificates,
             std::unique_ptr<FileDraft> draft = nullptr);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    double loaded() const { return static_cast<double>(received_); }
    /// 0 while the server has not said.
    double total() const;

    /// Why the transfer that libcurl ended with `result` has failed, if it has.
    std::optional<Failure> failure(CURLcode result) const;
    /// After a success: gives the draft its name. Why that failed, if it did.
    std::optional<Failure> keep();
    std::string takeBody() { return std::move(body_); }

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void noteKeepingFailed(const char* reason) noexcept;
    std::string place() const;

    HttpRequest request_;
    std::unique_ptr<FileDraft> draft_;
    std::string body_;
    std::size_t received_ = 0;
    /// Why the answer could not be kept: no memory for it, or no room on the disk.
    std::string keepingFailed_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace platform
