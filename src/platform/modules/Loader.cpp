#include "platform/modules/Loader.h"

#include "common/Error.h"
#include "common/Url.h"
#include "platform/loop/Scheduler.h"
#include "platform/modules/Module.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr std::string_view INSTALLATION_SCHEME = "app:/";
constexpr std::size_t LARGEST_DOWNLOAD = 128UL * 1024 * 1024;

/// Hands `reply` what `make` makes of `address`, or the reason why it could not. What the reply throws is not
/// caught.
template <typename Result, typename Make>
void answer(const Reply<Result>& reply, const std::string& address, Make make) {
    Result result;
    try {
        result = make();
    } catch (const common::Error& error) {
        reply.fail({error.what()});
        return;
    } catch (const std::bad_alloc&) {
        // What a file declares is checked before allocating, but memory may run out all the same.
        reply.fail({address.substr(0, address.find('?')) + ": there is not enough memory for it"});
        return;
    }
    reply.succeed(std::move(result));
}

template <typename Result, typename Decode>
Reply<std::string> decoding(Reply<Result> reply, const std::string& address, Decode decode) {
    auto done = [reply, address, decode](std::string bytes) {
        answer(reply, address, [&] { return decode(std::move(bytes)); });
    };
    return {done, reply.failed, reply.progress};
}

} // namespace

Loader::Loader(Scheduler& scheduler, Http& http, const Files& installation, const Files& storage)
    : scheduler_(scheduler), http_(http), installation_(installation), storage_(storage) {}

Connection Loader::loadBytes(const std::string& address, Reply<std::string> reply) {
    if (common::isWebAddress(address)) {
        return http_.send({.url = address, .mostBytes = LARGEST_DOWNLOAD}, std::move(reply));
    }
    return scheduler_.post([this, address, reply = std::move(reply)] {
        answer(reply, address, [&] { return readLocal(address); });
    });
}

Connection Loader::loadPicture(const std::string& address, Reply<std::shared_ptr<Bitmap>> reply) {
    return loadBytes(address, decoding(std::move(reply), address, [address](std::string bytes) {
                         return Asset(address, std::move(bytes)).createBitmap();
                     }));
}

Connection Loader::loadModule(const std::string& address, Reply<std::shared_ptr<const Module>> reply) {
    return loadBytes(address, decoding(std::move(reply), address, [address](const std::string& bytes) {
                         return Module::read(bytes, address);
                     }));
}

std::string Loader::readLocal(const std::string& address) const {
    // A query, such as the one that keeps a server's answer out of caches, means nothing to a file.
    const std::string_view name = std::string_view(address).substr(0, address.find('?'));
    if (name.starts_with(STORAGE_SCHEME)) {
        return storage_.read(name.substr(STORAGE_SCHEME.size()));
    }
    return installation_.read(name.starts_with(INSTALLATION_SCHEME) ? name.substr(INSTALLATION_SCHEME.size())
                                                                    : name);
}

} // namespace platform
