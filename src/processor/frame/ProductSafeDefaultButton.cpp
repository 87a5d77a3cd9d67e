/*
 * Turns a click on the settings row into saveAsDefault(), and does nothing once the product is
 * gone.
 */
#include "processor/frame/ProductSafeDefaultButton.h"

namespace kerv
{

Product::SafeDefaultButton::SafeDefaultButton (Product& productToSave)
    : ButtonPropertyComponent ("save current state as default", false),
      product (&productToSave)
{
}

void Product::SafeDefaultButton::buttonClicked()
{
    if (product != nullptr)
        product->saveAsDefault (this);
}

} // namespace kerv
