// The window's controls against the boards' shapes and grids: the captions
// of the two frames stand on the frames.

#include "app/fenetre/disposition.h"
#include "board/geometrie.h"

#include <gtest/gtest.h>

using namespace plivarel;

namespace {

TEST(Disposition, FrameCaptionsStandOnTheTopEdgeOfTheirFrames)
{
    const RectTwips s3 = dessin(Forme::Shape3).rect, s5 = dessin(Forme::Shape5).rect;
    const RectTwips t1 = rectGrille(NumGrille::Text1);
    const RectTwips label0 = placement(Controle::Label1_0).rect;
    const RectTwips label1 = placement(Controle::Label1_1).rect;
    struct Regle {
        const char* regle;
        int obtenu, attendu;
    };
    const Regle regles[] = {
        {"Label1(0) stands on the top edge of Shape3", label0.top, s3.top},
        {"Label1(0) reaches 12 under the top row of Text1", label0.bottom() - t1.top, 12},
        {"Label1(1) stands on the top edge of Shape5", label1.top, s5.top},
    };
    for (const Regle& r : regles)
        EXPECT_EQ(r.obtenu, r.attendu) << r.regle;
}

} // namespace
