#pragma once

#include <memory>

namespace platform {
class Object;
class Scope;
} // namespace platform

namespace game {

class QMGameAPI;

/// `QMGameAPI` as the host sees it: fields and entry points by name. They are withdrawn when this ends,
/// however long the host keeps the table.
class ProtocolClass {
public:
    static constexpr const char* QUALIFIED_NAME = "com.quillmarsh.qmgameapi.QMGameAPI";

    /// The entry points run inside `scope`, so that an error of the game never reaches the host's caller.
    ProtocolClass(QMGameAPI& api, std::shared_ptr<platform::Scope> scope);
    ProtocolClass(const ProtocolClass&) = delete;
    ProtocolClass& operator=(const ProtocolClass&) = delete;
    ~ProtocolClass();

    const std::shared_ptr<platform::Object>& table() const { return table_; }

private:
    void defineFields(QMGameAPI& api);
    void defineEntryPoints(QMGameAPI& api, std::shared_ptr<platform::Scope> scope);

    std::shared_ptr<platform::Object> table_;
    std::shared_ptr<platform::Object> config_;
};

} // namespace game
