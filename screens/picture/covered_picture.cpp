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
}

}  // namespace screens::picture
