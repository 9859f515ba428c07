#pragma once

#include "host/commands/StageButtonAdapter.h"
#include "host/shell/picker/PlayerNameField.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace host {

class MultiAppController;
struct Services;

/// Gives the picker its behaviour by the names of its children, and turns its pages.
///
/// A name is "kind_subKind_argument", such as "page_2", "btn_loadgame_game" or "content_webview_news".
class PickerWalker {
public:
    PickerWalker(Services& services, MultiAppController& controller,
                 std::shared_ptr<platform::Container> picker);

    void parseChildren(platform::Container& container);
    /// Does nothing when the picker's root has no such page.
    void showPageNumber(const std::string& pageName);

private:
    /// A child's name, split at "_".
    using Parts = std::vector<std::string>;

    void bindField(const std::shared_ptr<platform::Node>& child);
    void reportEvent(const Parts& name);
    void fillContent(const platform::Node& placeholder, const Parts& name, const platform::Container& page);
    void showNews(const platform::Node& placeholder, const std::string& feed,
                  const platform::Container& page);
    void bindButton(const std::shared_ptr<platform::Container>& button, const Parts& name);
    std::shared_ptr<ICommand> commandFor(const std::string& subKind, const std::string& argument);
    void complain(const platform::Node& child, const std::string& fault) const;

    Services& services_;
    MultiAppController& controller_;
    std::shared_ptr<platform::Container> picker_;
    std::shared_ptr<platform::Container> currentPage_;
    PlayerNameField playerName_;
    std::vector<StageButtonAdapter> buttons_;
};

} // namespace host
