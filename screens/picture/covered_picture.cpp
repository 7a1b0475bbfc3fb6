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

    int number = 0;
    for (const Tile& t : design.panels) {
        const std::string caption = std::to_string(++number);
        auto* panel = form.Create<forms::TPanel>(&form, "Panel" + caption);
        panel->SetBounds(t.left, t.top, t.width, t.height);
        panel->SetCaption(caption);
        panels_.push_back(panel);
    }
    image_->SetAccessibleName("Картинка");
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

// How much of the picture a pupil would see: the tiles open, and those covered in red.
void CoveredPicture::Describe() {
    int open = 0, red = 0;
    for (const forms::TPanel* panel : panels_) {
        if (!panel->Visible())
            ++open;
        else if (panel->Color() == forms::clRed)
            ++red;
    }
    std::string text =
        "Открыто фрагментов: " + std::to_string(open) + " из " + std::to_string(Count());
    if (red > 0) text += ", красных: " + std::to_string(red);
    image_->SetAccessibleDescription(text);
}

}  // namespace screens::picture
