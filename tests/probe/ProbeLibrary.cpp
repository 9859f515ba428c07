// The library of a module that does as the tests tell it, through its class "Probe".

#include "platform/Runtime.h"
#include "platform/display/Container.h"
#include "platform/modules/Object.h"
#include "platform/modules/Program.h"

namespace {

using platform::Value;

class Probe : public platform::Program {
public:
    explicit Probe(platform::Runtime& runtime) {
        class_->defineField("frames", [this] { return frames_; });
        // Calls its argument on each frame, and then touches its own state.
        class_->defineOperation("eachFrame", [this, &runtime](const Value::List& arguments) {
            listener_ = runtime.scheduler().onFrame([this, callback = arguments.at(0)] {
                (*callback.function())({});
                ++frames_;
            });
            return Value();
        });
    }

    ~Probe() override { class_->withdraw(); }

    std::shared_ptr<platform::Container> mainObject() override { return root_; }

    std::shared_ptr<platform::Object> findClass(std::string_view name) override {
        return name == "Probe" ? class_ : nullptr;
    }

private:
    std::shared_ptr<platform::Container> root_ = std::make_shared<platform::Container>();
    std::shared_ptr<platform::Object> class_ = std::make_shared<platform::Object>();
    platform::Connection listener_;
    int frames_ = 0;
};

} // namespace

platform::Program* lamplighterCreateProgram(platform::Runtime& runtime) {
    return new Probe(runtime);
}
