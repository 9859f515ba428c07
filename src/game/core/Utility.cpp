/*
 * Turns markup text into values and pictures into clickable shapes. Text first has its variables
 * substituted and is then evaluated by splitting it at one operator after another, from the
 * weakest to the strongest. The hit shape comes from scanning a bitmap in square cells.
 */
#include "game/core/Utility.h"

#include "common/Numbers.h"
#include "common/Strings.h"
#include "common/Substitution.h"
#include "game/core/variables/VariableStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace game {

namespace {

// Markup relies on "/" binding weakest and "-" strongest.
constexpr std::string_view OPERATORS = "/*+-";

constexpr int HIT_CELL = 3;
// Half opacity: on a scale of 255, an alpha of 128 is solid and 127 is not.
constexpr double SOLID_ALPHA = 127.5 / 255;

double apply(char operation, double left, double right) {
    switch (operation) {
    case '/':
        return left / right;
    case '*':
        return left * right;
    case '+':
        return left + right;
    default:
        return left - right;
    }
}

/// Folds from the right, so that the depth of the calls does not grow with the text.
double evaluate(std::string_view text, std::string_view operators) {
    // With no operator left to split at, the text must be a plain number.
    if (operators.empty()) {
        return common::toNumber(text);
    }
    const char operation = operators.front();
    const std::string_view stronger = operators.substr(1);
    // Splitting at the weakest operator first leaves the stronger ones inside the operands:
    // "2+3*4" splits at "*" into "2+3" and "4", giving 20. Grouping to the right makes "8-3-2"
    // into 8-(3-2), which is 7.
    const std::vector<std::string> operands = common::split(text, operation);
    double value = evaluate(operands.back(), stronger);
    for (auto operand = operands.rbegin() + 1; operand != operands.rend(); ++operand) {
        value = apply(operation, evaluate(*operand, stronger), value);
    }
    return value;
}

bool cellIsSolid(const platform::Bitmap& picture, int left, int top) {
    for (int y = top; y < top + HIT_CELL; ++y) {
        for (int x = left; x < left + HIT_CELL; ++x) {
            // One solid pixel is enough for the whole cell. The caller passes only cells that lie
            // fully inside the picture.
            if (picture.colorAt(x, y).alpha > SOLID_ALPHA) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Utility::Utility(const VariableStore& variables, platform::Random& random)
    : variables_(variables), random_(random) {}

std::string Utility::replaceText(std::string_view text) const {
    return common::substitute(text,
                              [this](const std::string& name) { return variables_.get(name).toText(); });
}

double Utility::calculateValue(std::string_view text) const {
    // Values are pasted in as text, without brackets, so their operators join the expression: with
    // `a` as "1+2", "{a}*3" becomes "1+2*3", which is 9.
    return resolveMathString(replaceText(text));
}

double Utility::resolveMathString(std::string_view text) {
    return evaluate(text, OPERATORS);
}

std::shared_ptr<platform::Shape> Utility::CreateHitArea(const platform::Bitmap& picture) {
    platform::Path squares;
    // The top row of cells never counts.
    for (double y = HIT_CELL; y + HIT_CELL <= picture.height(); y += HIT_CELL) {
        // Only whole cells are scanned. A picture of 10 by 10 gives columns at 0, 3 and 6 and rows
        // at 3 and 6, so its last pixel column and row are left out.
        for (double x = 0; x + HIT_CELL <= picture.width(); x += HIT_CELL) {
            if (cellIsSolid(picture, static_cast<int>(x), static_cast<int>(y))) {
                squares.moveTo({x, y}).lineTo({x + HIT_CELL, y}).lineTo({x + HIT_CELL, y + HIT_CELL});
                squares.lineTo({x, y + HIT_CELL}).close();
            }
        }
    }
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().fill(std::move(squares), platform::Color{0x000000});
    return shape;
}

std::string Utility::getFolderOfModule(std::string_view path) {
    // "a/b/c.png" gives "a/b/", and a path without a slash gives an empty string, so the result
    // can be put straight before a file name.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
}

} // namespace game
