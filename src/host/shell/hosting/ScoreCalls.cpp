/*
 * Passes the game's score and achievement calls to the current game service, which is looked up
 * anew on each call. Displaying a board, submitting a score and granting an achievement are also
 * logged, and on the desktop they show an overlay message in place of the service call. The
 * remaining calls have no desktop branch and depend only on whether there is a service.
 */
#include "host/shell/hosting/ScoreCalls.h"

#include "common/Numbers.h"
#include "host/gameservices/IGameServicesAPI.h"
#include "host/shell/hosting/Hosting.h"

#include <cctype>

namespace host {

bool ScoreCalls::usingGameServices() const {
    return hosting_.gameServicesAPI() != nullptr;
}

std::string ScoreCalls::getGameServicesName() const {
    return usingGameServices() ? hosting_.gameServicesAPI()->getName() : "none";
}

void ScoreCalls::displayScoreboard(const std::string& boardId) const {
    hosting_.logBoth("DisplayScoreboard: " + boardId);
    // The desktop is tested first, so a service would not be called there even if one were set.
    if (hosting_.onDesktop()) {
        hosting_.showTestMessage("Display Leaderboard with id:\n" + boardId +
                                 "\n\nThe actual leaderboard system used will vary by environment.");
    } else if (auto* service = hosting_.gameServicesAPI()) {
        service->displayScoreboard(boardId);
    }
}

void ScoreCalls::hideScoreboard() const {
    if (auto* service = hosting_.gameServicesAPI()) {
        service->hideScoreboard();
    }
}

void ScoreCalls::submitScore(const std::string& boardId, double score, const std::string& text) const {
    // The opening and the advice are shared by the console, the debug log and the overlay, which
    // differ only in their line breaks. The extra text is not logged and goes to the service
    // alone.
    const auto opening = "Submitting score of:" + common::toText(score) + "\n with leaderboard id:";
    const std::string advice = "If you want to display a leaderboard you must call displayScoreboard";
    hosting_.log(opening + "\n" + boardId + "\n" + advice);
    hosting_.textDebug(opening + boardId + advice);
    if (hosting_.onDesktop()) {
        hosting_.showTestMessage(opening + boardId + "\n\n " + advice);
    } else if (auto* service = hosting_.gameServicesAPI()) {
        service->submitScore(boardId, score, text);
    }
}

void ScoreCalls::showAchievements() const {
    if (auto* service = hosting_.gameServicesAPI()) {
        service->displayAchievements();
    }
}

void ScoreCalls::grantAchievement(std::string achievementId) const {
    // The id is taken by value so that it can be edited here: "first win" becomes "firstwin" for
    // the log, the overlay and the service alike. The character is unsigned because std::isspace
    // must not be given a negative char.
    std::erase_if(achievementId, [](unsigned char character) { return std::isspace(character); });
    hosting_.logBoth("achievement granted:" + achievementId);
    if (hosting_.onDesktop()) {
        hosting_.showTestMessage("Achievement granted with id:\n" + achievementId +
                                 "\n\nThe actual achievement system used will vary by environment.");
    } else if (auto* service = hosting_.gameServicesAPI()) {
        service->grantAchievement(achievementId);
    }
}

bool ScoreCalls::hasAchievement(const std::string& achievementId) const {
    // The order matters: the service is dereferenced only after the left side has shown that it is
    // not null. Without a service the answer is false.
    return usingGameServices() && hosting_.gameServicesAPI()->hasAchievement(achievementId);
}

} // namespace host
