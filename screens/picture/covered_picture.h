#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/forms.h"
#include "screens/picture/spoken.h"
#include "screens/picture/tiling.h"

namespace screens::picture {

struct PictureDesign {
    std::string_view image_name = "Image1";
    Tile image;                    // the picture area
    bool stretch;                  // off: drawn at its own size from the area's top-left corner
    std::span<const Tile> panels;  // Panel1.. in number order; captions are their numbers
};

// The photograph and its numbered cover panels, created on `form` at the point of the call (the
// image beneath every windowed control, the panels in number order, a later one in front).
class CoveredPicture {
public:
    CoveredPicture(forms::TForm& form, const PictureDesign& design,
                   std::span<const unsigned char> jpeg);

    forms::TImage* Image() const { return image_; }
    // k is 1-based, like the panels' names.
    forms::TPanel* Panel(int k) const { return panels_.at(static_cast<std::size_t>(k - 1)); }
    int Count() const { return static_cast<int>(panels_.size()); }

    // Changes to the panels that screen readers hear of through the picture's description.
    void SetPanelShown(int k, bool shown);
    void PaintPanelRed(int k);

    TileLook Look(int k) const;
    // "Открыто фрагментов: 4 из 10", with the red ones where there are any.
    std::string Summary() const;

private:
    void Describe();

    forms::TImage* image_;
    std::vector<forms::TPanel*> panels_;
};

}  // namespace screens::picture
