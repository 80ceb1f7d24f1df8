// The Engine module's start: objects that are not yet in memory come from
// the installation's content catalogue.
#include "Content.h"

namespace
{
const bool ContentLoaderInstalled = (appSetContentLoader(&FContentCatalogue::LoadObject), true);
}
