#include "assets/painting.h"

#include "assets/pictures.h"

// The pictures of the pages.
namespace ondivar::assets::painting {

std::vector<Painter> pagePictures() { return {}; }

}  // namespace ondivar::assets::painting
