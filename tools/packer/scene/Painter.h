#pragma once

#include "packer/picture/Drawing.h"
#include "packer/scene/Canvas.h"
#include "packer/scene/Casting.h"
#include "packer/scene/Lighting.h"
#include "packer/scene/Plan.h"
#include "packer/scene/Relief.h"
#include "packer/scene/Script.h"

namespace packer {

/// A finished scene. It points into the script that it was painted from.
struct Painting {
    Canvas canvas;
    Casting casting;
};

/// Paints one scene, step by step of its script.
class Painter {
public:
    static Painting paint(const Script& script, const ScenePlan& plan, const Cache& cache);

private:
    Painter(const Script& script, const ScenePlan& plan, const Cache& cache);

    void paint(const Piece& piece);
    void paint(const Placement& placement);
    void paint(const Character& character);
    Layer render(const Piece& piece);
    /// Of what shows of it, once the scene is finished.
    double luminanceOf(const Figure& figure) const;

    const ScenePlan& plan_;
    const Cache& cache_;
    Drawing set_;
    Lighting lighting_;
    Relief relief_;
    /// Where each piece is drawn; clear between pieces.
    Image scratch_;
    Canvas canvas_;
};

} // namespace packer
