#pragma once

#include <vector>

#include "app/shared/router/binding.h"

// The tax-data service's settings and outbox, its one signed client (every caller shares it,
// so a token taken after a refusal serves them all) and the store's side of the service, as
// the root binds them, with the one poller that keeps the products and the service in step.
namespace DorvakBindings {

std::vector<Binding> binds();

}  // namespace DorvakBindings
