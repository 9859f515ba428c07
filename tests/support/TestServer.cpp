/*
 * Serves canned answers over real HTTP or HTTPS on a free loopback port. The constructor binds the
 * port, starts a listening thread and returns once it runs. Each GET or POST then goes through
 * `respond`, which records the request, picks the answer for its path or the fallback, and sends
 * it in the way the answer asks for. One mutex guards the answers, the recorded requests and the
 * release flag, because the test's thread and the server's threads share them. Held and stalled
 * answers wait on a condition variable until `release`.
 */
#include "support/TestServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {
namespace {

/// A fresh key and a self-signed certificate for 127.0.0.1.
struct Identity {
    // The key and the certificate have member initializers, so both exist before this body runs.
    Identity() {
        X509* made = certificate.get();
        // Valid from an hour ago until a day from now, so a small difference between clocks does
        // not matter.
        X509_gmtime_adj(X509_getm_notBefore(made), -3600);
        X509_gmtime_adj(X509_getm_notAfter(made), 24L * 3600);
        X509_set_pubkey(made, key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as the issuer makes the certificate self-signed. The signature covers
        // the fields set above, so signing must come last.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_sign(made, key.get(), EVP_sha256());
    }

    std::string pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), certificate.get());
        char* text = nullptr;
        const auto length = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
        // The text belongs to the BIO and has no terminating zero, so it is copied by length
        // before the BIO is freed.
        return {text, length};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

} // namespace

class TestServer::Implementation {
public:
    explicit Implementation(Protocol protocol) {
        if (protocol == Protocol::Https) {
            const Identity identity;
            certificate = identity.pem();
            server_ = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        const auto handler = [this](const auto& request, auto& response) { respond(request, response); };
        // The pattern matches every path, so unknown ones also reach `respond` and are recorded.
        server_->Get(".*", handler).Post(".*", handler);
        // An idle connection would hold up the shutdown.
        server_->set_keep_alive_max_count(1);
        // Binding comes before listening, so the port is known and `root` is complete before the
        // thread starts.
        root = fmt::format("{}://127.0.0.1:{}/", protocol == Protocol::Https ? "https" : "http",
                           server_->bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stopping a server that does not run yet would have no effect, and the join in the
        // destructor could then wait forever.
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
    }

    ~Implementation() {
        // Handlers still waiting for a release would keep the server's threads busy and block the
        // join, so they are let go first.
        release();
        server_->stop();
        thread_.join();
    }

    void release() {
        const std::scoped_lock lock(mutex);
        // The flag is never reset, so held and stalled answers requested later go out without a
        // wait.
        released_ = true;
        releasedChanged_.notify_all();
    }

    std::string root;
    std::string certificate;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    Answer fallback{.status = 404};
    std::vector<Request> requests;

private:
    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see that a held request has arrived. The maps
        // keep one value for a name that was sent twice.
        requests.push_back({request.method,
                            request.target,
                            request.path,
                            {request.params.begin(), request.params.end()},
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        // A copy, because the wait below gives up the mutex and `on` may replace the entry
        // meanwhile. A request that is already held keeps the answer it found here.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : fallback;
        releasedChanged_.wait(lock, [&] { return released_ || answer.delivery != Answer::Delivery::Held; });

        response.status = answer.status;
        const auto type = answer.headers.find("Content-Type");
        const std::string contentType =
            type == answer.headers.end() ? "application/octet-stream" : type->second;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        using Delivery = Answer::Delivery;
        // The content providers run after this function has returned, when `answer` is gone, so
        // they share ownership of the body.
        const auto body = std::make_shared<const std::string>(answer.body);
        switch (answer.delivery) {
        case Delivery::CutShort:
            response.set_content_provider(body->size(), contentType,
                                          [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              // For a body of 10 bytes the header announces 10, 5
                                              // are written, and returning false makes the server
                                              // drop the connection.
                                              sink.write(body->data(), body->size() / 2);
                                              return false;
                                          });
            break;
        case Delivery::Stalls:
            response.set_content_provider(
                body->size(), contentType,
                [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // A body of 10 bytes goes out as bytes 0 to 4 at once; the next call has
                    // offset 5 and waits before it sends the rest. A body of one byte has a half
                    // of 0, so it waits before sending anything.
                    const std::size_t half = body->size() / 2;
                    if (offset >= half) {
                        // `respond` has released the mutex by the time a provider runs, so locking
                        // it again here does not deadlock.
                        std::unique_lock waiting(mutex);
                        releasedChanged_.wait(waiting, [&] { return released_; });
                    }
                    const std::size_t end = offset < half ? half : body->size();
                    sink.write(body->data() + offset, end - offset);
                    return true;
                });
            break;
        case Delivery::Chunked:
            response.set_chunked_content_provider(
                contentType, [body](std::size_t offset, httplib::DataSink& sink) {
                    // The first call sends the whole body as one chunk. The next has an offset
                    // equal to the size and ends the stream; an empty body ends at once.
                    if (offset < body->size()) {
                        sink.write(body->data() + offset, body->size() - offset);
                    } else {
                        sink.done();
                    }
                    return true;
                });
            break;
        case Delivery::Made:
            response.set_content_provider(answer.length, contentType,
                                          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                              static const std::string piece(64 * 1024, 'x');
                                              // Called again until the announced length is
                                              // reached: 100,000 bytes go out as 65,536 and then
                                              // 34,464.
                                              return sink.write(piece.data(), std::min(length, piece.size()));
                                          });
            break;
        // Whole answers, and held ones whose wait is over.
        default:
            response.set_content(answer.body, contentType);
        }
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    bool released_ = false;
    std::condition_variable releasedChanged_;
};

TestServer::TestServer(Protocol protocol) : implementation_(std::make_unique<Implementation>(protocol)) {}

// Defined here because the unique_ptr needs the complete `Implementation` to delete it.
TestServer::~TestServer() = default;

std::string TestServer::url(std::string_view path) const {
    return implementation_->root + std::string(path);
}

std::string TestServer::deadUrl() {
    return "http://127.0.0.1:1/";
}

const std::string& TestServer::certificate() const {
    return implementation_->certificate;
}

void TestServer::on(const std::string& path, Answer answer) {
    const std::scoped_lock lock(implementation_->mutex);
    implementation_->answers[path] = std::move(answer);
}

void TestServer::otherwise(Answer answer) {
    const std::scoped_lock lock(implementation_->mutex);
    implementation_->fallback = std::move(answer);
}

void TestServer::release() {
    implementation_->release();
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::scoped_lock lock(implementation_->mutex);
    return implementation_->requests;
}

std::vector<TestServer::Request> TestServer::requests(std::string_view path) const {
    // Filters a copy, so the mutex is held only while copying. Paths are compared without their
    // query.
    auto found = requests();
    std::erase_if(found, [&](const Request& request) { return request.path != path; });
    return found;
}

} // namespace test
