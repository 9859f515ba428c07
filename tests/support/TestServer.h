#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on loopback that records what it is asked. Paths without an answer get a 404.
class TestServer {
public:
    struct Answer {
        enum class Delivery {
            Whole,
            CutShort, ///< Announces the whole body, sends half of it and hangs up.
            Held,     ///< Sent only after `release`.
            Stalls,   ///< Announces the whole body, sends half of it, and the rest only after `release`.
            Chunked,  ///< Without a length.
            Made,     ///< `length` bytes, announced, and made as they are sent: never held whole.
        };

        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        Delivery delivery = Delivery::Whole;
        std::size_t length = 0;
    };

    struct Request {
        std::string method;
        std::string target; ///< The path and the query, as they were sent.
        std::string path;
        std::map<std::string, std::string> parameters; ///< Of the query and of a form body, decoded.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class Protocol { Http, Https };

    explicit TestServer(Protocol protocol = Protocol::Http);
    ~TestServer();

    /// "http://127.0.0.1:port/" followed by `path`.
    std::string url(std::string_view path = "") const;
    /// An address on loopback at which nothing listens.
    static std::string deadUrl();
    /// What an HTTPS client must trust: give it to `HttpTransport::trustOnly`.
    const std::string& certificate() const;

    /// Answers GET and POST of `path`, which begins with "/" and has no query.
    void on(const std::string& path, Answer answer);
    /// Answers the paths that have no answer of their own.
    void otherwise(Answer answer);
    /// Lets the held answers go, now and from now on.
    void release();

    std::vector<Request> requests() const;
    std::vector<Request> requests(std::string_view path) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace test
