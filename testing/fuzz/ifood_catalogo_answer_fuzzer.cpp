#include <cstdint>
#include <cstdlib>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/catalog_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/pizza_ifood.h"
#include "pkg_utils/exceptions/app_exception.h"

// What the marketplace answers a menu run is read by the catalogue and pizza records: whatever
// arrives, a reader either gives a record or refuses it with FormatException (never another
// failure, never a crash), and a record it gave is written and read back to the same text.
namespace {

template <class Ler>
void tentar(Ler ler) {
    try {
        ler();
    } catch (const FormatException&) {
    }
}

template <class Registro>
void idaEVolta(const nlohmann::ordered_json& json) {
    tentar([&] {
        const nlohmann::ordered_json escrito = Registro::fromJson(json).toJson();
        if (Registro::fromJson(escrito).toJson().dump() != escrito.dump()) std::abort();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return 0;
    idaEVolta<PizzaIFood>(json);
    idaEVolta<ItemPizzaIFood>(json);
    idaEVolta<OptionGroupPizzaIFood>(json);
    idaEVolta<OptionPizzaIFood>(json);
    idaEVolta<ContextModifierIFood>(json);
    tentar([&] { ProductPizzaIFood::fromJson(json).toJson().dump(); });
    tentar([&] { Price::fromJson(json).toJson().dump(); });
    tentar([&] { CatalogIFood::fromJson(json); });
    return 0;
}
