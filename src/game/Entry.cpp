// The entry point of the library that the module "game" names.

#include "game/Preloader.h"
#include "game/qmgameapi/ProtocolClass.h"
#include "platform/Runtime.h"
#include "platform/modules/Program.h"

namespace game {

namespace {

// Owns the preloader, which serves as the main object, and the one class that can be looked up by
// name. protocolClass_ is built from preloader_, so preloader_ has to stay declared first.
class GameProgram : public platform::Program {
public:
    explicit GameProgram(platform::Runtime& runtime)
        : preloader_(std::make_shared<Preloader>(runtime)),
          protocolClass_(preloader_->protocol(), runtime.scheduler().scope()) {}

    std::shared_ptr<platform::Container> mainObject() override { return preloader_; }

    std::shared_ptr<platform::Object> findClass(std::string_view qualifiedName) override {
        // Names are compared exactly, and every other name gives null.
        return qualifiedName == ProtocolClass::QUALIFIED_NAME ? protocolClass_.table() : nullptr;
    }

private:
    std::shared_ptr<Preloader> preloader_;
    ProtocolClass protocolClass_;
};

} // namespace

} // namespace game

platform::Program* lamplighterCreateProgram(platform::Runtime& runtime) {
    // Nothing here keeps the pointer, so deleting the program is up to the caller.
    return new game::GameProgram(runtime);
}
