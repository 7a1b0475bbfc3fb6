/*
 * Lays numbered panels over a photograph and keeps the picture's spoken description in step with
 * them. The panels themselves hold the state: Look reads visibility and colour back from the
 * control, Summary counts the looks, and Describe stores the text on the image after a change.
 */
#include "screens/picture/covered_picture.h"

#include <string>

namespace screens::picture {

CoveredPicture::CoveredPicture(forms::TForm& form, const PictureDesign& design,
                               std::span<const unsigned char> jpeg) {
    image_ = form.Create<forms::TImage>(&form, design.image_name);
    image_->SetBounds(design.image.left, design.image.top, design.image.width, design.image.height);
    forms::TJPEGImage photo;
    photo.LoadFromMemory(jpeg);
    image_->SetPicture(photo);
    image_->SetStretch(design.stretch);

    // One number serves name, caption and position: the third tile becomes Panel3, captioned 3,
    // and Panel(3) returns it.
    int number = 0;
    for (const Tile& t : design.panels) {
        const std::string caption = std::to_string(++number);
        auto* panel = form.Create<forms::TPanel>(&form, "Panel" + caption);
        panel->SetBounds(t.left, t.top, t.width, t.height);
        panel->SetCaption(caption);
        panels_.push_back(panel);
    }
    image_->SetAccessibleName("Картинка");
    // Comes after the loop because Summary counts panels_, which is empty until then.
    Describe();
}

void CoveredPicture::SetPanelShown(int k, bool shown) {
    if (Panel(k)->Visible() == shown) return;
    Panel(k)->SetVisible(shown);
    Describe();
}

void CoveredPicture::PaintPanelRed(int k) {
    Panel(k)->SetColor(forms::clRed);
    Describe();
}

TileLook CoveredPicture::Look(int k) const {
    const forms::TPanel* panel = Panel(k);
    // Visibility is tested first, so a hidden panel counts as open even if it was painted red.
    if (!panel->Visible()) return TileLook::Open;
    return panel->Color() == forms::clRed ? TileLook::Red : TileLook::Covered;
}

// How much of the picture a pupil would see: the tiles open, and those covered in red.
std::string CoveredPicture::Summary() const {
    int open = 0, red = 0;
    for (int k = 1; k <= Count(); ++k) {
        const TileLook look = Look(k);
        // Each comparison adds 0 or 1: of 10 panels, 3 hidden and 1 visible red give open 3, red
        // 1.
        open += look == TileLook::Open;
        red += look == TileLook::Red;
    }
    return picture::Summary(open, red, Count());
}

void CoveredPicture::Describe() { image_->SetAccessibleDescription(Summary()); }

}  // namespace screens::picture
