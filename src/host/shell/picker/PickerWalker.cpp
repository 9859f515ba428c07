/*
 * Walks the picker's display tree and gives each child its behaviour from the parts of its name.
 * parseChildren() binds text fields, reports events, fills content areas and binds buttons, and it
 * goes down into the first child of a level and into visible pages. A button carries a command,
 * and the one for turning pages leads back through showPageNumber() to parseChildren() for the new
 * page. The current page is shared state that both methods set. A badly formed name is logged at
 * most, and the walk goes on.
 */
#include "host/shell/picker/PickerWalker.h"

#include "common/Strings.h"
#include "host/commands/InlineCommand.h"
#include "host/extensions/PAVI.h"
#include "host/settings/FileStorage.h"
#include "host/shell/MultiAppController.h"
#include "host/shell/Services.h"
#include "host/shell/picker/StartGameCommand.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/display/Container.h"
#include "platform/modules/Module.h"
#include "platform/text/TextField.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {

/// A kind of button that is useless without its argument, and what its designer is told then.
struct NeededArgument {
    std::string_view subKind;
    const char* complaint;
};

// Consulted only for names of exactly two parts. A kind that works without an argument, such as
// "quit", must stay out of this table, or its buttons would be refused.
constexpr std::array<NeededArgument, 4> NEEDED_ARGUMENTS = {{
    {"showpage",
     " is btn of type showpage but does not have a page number.  Format should be btn_showpage_[pageNum]"},
    {"moregamescategory",
     " is btn of type moregamescategory but does not have the category name.  Format should be "
     "btn_moregamescategory_[categoryname]"},
    {"openapppurchasepage",
     " is btn of type openAppPurchasePage but does not have the app name.  Format should be "
     "btn_openapppurchasepage_[appname]"},
    {"loadgame",
     " is btn of type loadgame but does not have the game name.  Format should be btn_loadgame_[gamename] "
     "(leave off the .pak)"},
}};

} // namespace

PickerWalker::PickerWalker(Services& services, MultiAppController& controller,
                           std::shared_ptr<platform::Container> picker)
    : services_(services),
      controller_(controller),
      picker_(std::move(picker)),
      playerName_(services.environment.runtime) {}

void PickerWalker::parseChildren(platform::Container& container) {
    const auto& debug = services_.environment.debug;
    debug.textDebug(fmt::format("children in combo picker: {}", container.numChildren()));

    // The loop runs over a copy, so a step that changes the container's children cannot disturb
    // it.
    const std::vector children(container.children().begin(), container.children().end());
    for (const auto& child : children) {
        debug.textDebug("child name: " + child->name());
        const auto inner = std::dynamic_pointer_cast<platform::Container>(child);
        // "btn_loadgame_chess" becomes "btn", "loadgame" and "chess". The later parts may be
        // absent, so their number is tested before they are read.
        const auto name = common::split(child->name(), '_');

        const bool isFirst = child == children.front();
        if (isFirst) {
            debug.textDebug("We look deeper into initial levels, in case something is buried." +
                            child->name());
        }
        // A page that is hidden at this point is skipped, unless it is the first child. Its
        // children are bound when showPageNumber() turns to it.
        const bool isShownPage = inner && name[0] == "page" && name.size() > 1 && inner->visible();
        if (isShownPage) {
            // Remembered so that showPageNumber() knows what to hide. If several pages are
            // visible, the last one met is kept.
            currentPage_ = inner;
        }
        // The rule for the first child holds again at each level, so the walk follows a chain of
        // first children as deep as it goes, visible or not.
        if (inner && (isFirst || isShownPage)) {
            parseChildren(*inner);
        }

        bindField(child);
        if (name[0] == "event") {
            reportEvent(name);
        } else if (name[0] == "content") {
            // The container is handed over as the page, so it is the visibility of the direct
            // parent that decides whether content is shown.
            fillContent(*child, name, container);
        } else if (name[0] == "btn" && inner) {
            // A button has to be a container. Another kind of node with such a name is passed over
            // without a message.
            bindButton(inner, name);
        }
    }
}

void PickerWalker::showPageNumber(const std::string& pageName) {
    // Pages are sought by name under the picker's root, wherever the button was: "2" looks for
    // "page_2".
    const auto page =
        std::dynamic_pointer_cast<platform::Container>(picker_->childByName("page_" + pageName));
    if (!page) {
        return;
    }
    // Comes before the new page is parsed, since parsing may hand the controller a new advert or
    // web view that must not be cleared.
    controller_.clearItems();
    if (currentPage_) {
        // The old page is hidden before the new one is shown. In the other order, asking for the
        // page already on display would leave it hidden.
        currentPage_->setVisible(false);
    }
    currentPage_ = page;
    // Must come before the parsing, because adverts and news are opened only on a visible page.
    page->setVisible(true);
    parseChildren(*page);
}

void PickerWalker::bindField(const std::shared_ptr<platform::Node>& child) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(child);
    if (field && field->name() == "txt_playerName") {
        playerName_.bindName(field);
    } else if (field && field->name() == "txt_deviceId") {
        playerName_.bindDeviceId(field, services_.pavi.getPAVI());
    }
}

void PickerWalker::reportEvent(const Parts& name) {
    // A name cannot hold the "_" of "main_menu".
    if (name.size() > 2 && name[1] == "reportGameState") {
        // "event_reportGameState_mainMenu" reports "main_menu", while "event_reportGameState_shop"
        // reports "shop" unchanged.
        services_.overlays.checkOverlaysWithGameLocation(name[2] == "mainMenu" ? "main_menu" : name[2]);
    }
}

void PickerWalker::fillContent(const platform::Node& placeholder, const Parts& name,
                               const platform::Container& page) {
    if (name.size() == 1) {
        complain(placeholder, " is a content type but does not have additional parameters");
    } else if (name[1] == "ad300x250" && name.size() == 2) {
        complain(placeholder,
                 " is an game ad but does not have all the needed information.  Format should be "
                 "content_ad300x250_{type}");
    } else if (name[1] == "ad300x250" && page.visible()) {
        // The branch above has dealt with names of two parts, so a third part exists here.
        // "content_ad300x250_end" at 10.4, 20.6 asks for an advert of type "end" at 10, 21.
        controller_.onShowAd(std::round(placeholder.x()), std::round(placeholder.y()), name[2]);
    } else if (name[1] == "webview" && name.size() > 2) {
        showNews(placeholder, name[2], page);
    }
}

void PickerWalker::showNews(const platform::Node& placeholder, const std::string& feed,
                            const platform::Container& page) {
    const auto& environment = services_.environment;
    // The server's address is used as it stands and no "/" is put after it, so the setting has to
    // end with one. The feed "news" gives an address that ends in "newsfeed/", the platform's name
    // and "/news".
    const auto address =
        fmt::format("{}newsfeed/{}/{}", environment.runtime.descriptor().deployment("gameDataServer"),
                    services_.context.getPlatformName(), feed);
    environment.console.log("Opening newsfeed to " + address);
    if (page.visible()) {
        // The offset is added to the vertical position alone, after rounding: 100.4 with an offset
        // of 20 gives 120.
        controller_.onShowWebView({std::round(placeholder.x()),
                                   std::round(placeholder.y()) + services_.context.yOffset,
                                   std::round(placeholder.width()), std::round(placeholder.height())},
                                  address);
    }
}

void PickerWalker::bindButton(const std::shared_ptr<platform::Container>& button, const Parts& name) {
    if (name.size() == 1) {
        complain(*button, " is a btn type but does not have additional parameters");
        return;
    }
    const auto* needed = std::ranges::find(NEEDED_ARGUMENTS, name[1], &NeededArgument::subKind);
    // "btn_loadgame" is refused here, "btn_quit" is not in the table and passes, and a name of
    // three parts passes whatever its kind.
    if (name.size() == 2 && needed != NEEDED_ARGUMENTS.end()) {
        // Only the third part is used as the argument, so "btn_showpage_2_old" turns to page "2".
        // The argument is empty for a name of two parts.
        complain(*button, needed->complaint);
    } else if (auto command = commandFor(name[1], name.size() > 2 ? name[2] : "")) {
        // The adapter is kept only if it reports that it is bound. Otherwise it ends with this
        // statement, and the command it was given is not stored here.
        if (StageButtonAdapter adapter(button, std::move(command)); adapter.bound()) {
            buttons_.push_back(std::move(adapter));
        }
    }
}

std::shared_ptr<ICommand> PickerWalker::commandFor(const std::string& subKind, const std::string& argument) {
    // The pack is taken by value, so a command is built from a copy of the argument and not from a
    // reference to the caller's temporary string.
    const auto inlineCommand = [&](auto... call) {
        return std::make_shared<InlineCommand>(subKind, call...);
    };
    if (subKind == "showpage") {
        // This command holds a plain pointer to the walker, so the walker must neither move nor be
        // destroyed while the button can still be pressed.
        return inlineCommand(&PickerWalker::showPageNumber, this, argument);
    }
    if (subKind == "showNextAd") {
        return inlineCommand(&MultiAppController::onShowNextAd, &controller_);
    }
    if (subKind == "moregamescategory") {
        return inlineCommand(&MultiAppController::showMoreGamesCategory, &controller_, argument);
    }
    if (subKind == "moregames") {
        return inlineCommand(&MultiAppController::showMoreGamesCategory, &controller_, "");
    }
    if (subKind == "quit") {
        return inlineCommand(&MultiAppController::quitApp, &controller_);
    }
    if (subKind == "openapppurchasepage") {
        return inlineCommand(&MultiAppController::onOpenAppPurchasePage, &controller_, argument);
    }
    if (subKind == "loadgame") {
        // The designer writes the bare name, and the extension is added here. The file name then
        // serves both to find the path and as an argument of its own.
        const auto file = argument + std::string(platform::MODULE_EXTENSION);
        return std::make_shared<StartGameCommand>(
            FileStorage(services_.environment.runtime).getFilePath(file), file, controller_);
    }
    // For an unknown kind, bindButton() gets null and leaves the button without behaviour, with no
    // message.
    return nullptr;
}

void PickerWalker::complain(const platform::Node& child, const std::string& fault) const {
    services_.environment.console.log("Error: " + child.name() + fault);
}

} // namespace host
