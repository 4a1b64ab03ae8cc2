// The sales platforms a product is offered on and its own price on each; the records are
// stored with the product.
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Returns the first record in list order for the platform, deleted ones included, or nullptr when
// there is none. Callers that care about deletion test isDeleted() themselves;
// setUsarPrecoDiferente relies on getting the deleted one back so it can revive it.
std::shared_ptr<ProdPrecoPlataformaStore> primeiroDaPlataforma(const ProdutoStore& produto, EnumPlataformaVenda plataforma) {
    for (const std::shared_ptr<ProdPrecoPlataformaStore>& preco : produto.precosPlataformas())
        if (preco->plataformaVenda() == plataforma) return preco;
    return nullptr;
}

// Builds a record tied to the product's id but does not add it to the product's list; the caller
// appends it, and sets the own-price flag where it applies.
std::shared_ptr<ProdPrecoPlataformaStore> novoPreco(const ProdutoStore& produto, EnumPlataformaVenda plataforma, double valor) {
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(std::nullopt);
    return std::make_shared<ProdPrecoPlataformaStore>(base, produto.base().id, plataforma, valor);
}

}  // namespace

// Fills the text shown for each platform from its live record, or from the counter price when the
// record is absent or deleted. With a counter price of 10 and a deleted record of 9.5, the field
// shows "10,00".
void ProdutoCadastroController::lerPrecosPlataformas() {
    const std::shared_ptr<ProdutoStore> p = produto();
    for (EnumPlataformaVenda plataforma :
         {EnumPlataformaVenda::catalogoOnline, EnumPlataformaVenda::menuDigital, EnumPlataformaVenda::iFood}) {
        const std::shared_ptr<ProdPrecoPlataformaStore> preco = primeiroDaPlataforma(*p, plataforma);
        const double valor = preco && !preco->base()->isDeleted() ? preco->precoVenda() : p->precoVenda();
        precoPlataformaTexto_[EnumPlataformaVendaHelper::value(plataforma)] = DoubleExtension::moneyWithoutSymbol(valor).trimmed();
    }
}

// Needs one record that matches the platform, is live and carries the flag; a record that only
// follows the counter price answers false.
bool ProdutoCadastroController::usarPrecoDiferente(EnumPlataformaVenda plataforma) const {
    for (const std::shared_ptr<ProdPrecoPlataformaStore>& preco : produto()->precosPlataformas())
        if (preco->plataformaVenda() == plataforma && !preco->base()->isDeleted() && preco->usarPrecoDiferente()) return true;
    return false;
}

QString ProdutoCadastroController::precoPlataformaTexto(EnumPlataformaVenda plataforma) const {
    return precoPlataformaTexto_[EnumPlataformaVendaHelper::value(plataforma)];
}

// An empty optional counts as unticked. Taking the product off the platform also drops its own
// price there, through setUsarPrecoDiferente.
void ProdutoCadastroController::setVendidoNoIFood(std::optional<bool> vendido) {
    produto()->setVendidoNoIFood(vendido.value_or(false));
    if (!vendido.value_or(false)) setUsarPrecoDiferente(EnumPlataformaVenda::iFood, false);
    emit plataformasChanged();
}

void ProdutoCadastroController::setVendidoNoCatalogo(std::optional<bool> vendido) {
    produto()->setVendidoNoCatalogo(vendido.value_or(false));
    if (!vendido.value_or(false)) setUsarPrecoDiferente(EnumPlataformaVenda::catalogoOnline, false);
    emit plataformasChanged();
}

void ProdutoCadastroController::setExibidoNoMenuDigital(std::optional<bool> exibido) {
    produto()->setExibidoNoMenuDigital(exibido.value_or(false));
    if (!exibido.value_or(false)) setUsarPrecoDiferente(EnumPlataformaVenda::menuDigital, false);
    emit plataformasChanged();
}

// Ticking revives or creates the platform's record. Unticking retires it and puts the counter
// price back in the field.
void ProdutoCadastroController::setUsarPrecoDiferente(EnumPlataformaVenda plataforma, std::optional<bool> usarTalvez) {
    const bool usar = usarTalvez.value_or(false);
    const std::shared_ptr<ProdutoStore> p = produto();
    const std::shared_ptr<ProdPrecoPlataformaStore> preco = primeiroDaPlataforma(*p, plataforma);
    setFormChanged(true);
    if (preco) {
        if (usar) {
            // Clearing the deletion stamp reuses the same record, so unticking and ticking again
            // never leaves two for one platform.
            preco->base()->dataHoraDeletado = QDateTime();
        } else {
            // A record without a creation date was never stored, so it can leave the list. A
            // stored one has to stay, stamped as deleted, for the save to carry the deletion to
            // the database.
            if (preco->base()->dataHoraCriado.isNull())
                p->precosPlataformas().removeAll(preco);
            else
                preco->base()->dataHoraDeletado = BaseDtoTime::now();
            precoPlataformaTexto_[EnumPlataformaVendaHelper::value(plataforma)] =
                DoubleExtension::moneyWithoutSymbol(p->precoVenda()).trimmed();
        }
        // The local shared pointer keeps the record alive even when it has just been taken out of
        // the list.
        preco->setUsarPrecoDiferente(usar);
    } else if (usar) {
        const std::shared_ptr<ProdPrecoPlataformaStore> novo = novoPreco(*p, plataforma, p->precoVenda());
        novo->setUsarPrecoDiferente(true);
        p->precosPlataformas() << novo;
    }
    emit plataformasChanged();
}

// The typed text is kept before it is parsed, so the field goes on showing what was typed even
// when the price is left alone. "9,50" gives 9.5.
void ProdutoCadastroController::setPrecoDiferentePlataforma(const QString& texto, EnumPlataformaVenda plataforma) {
    setFormChanged(true);
    precoPlataformaTexto_[EnumPlataformaVendaHelper::value(plataforma)] = texto;
    const std::shared_ptr<ProdutoStore> p = produto();
    // A cleared field counts as no price; one the mask let through unreadable keeps the last
    // price and the field shows why.
    double valor = 0;
    if (!texto.trimmed().isEmpty()) {
        try {
            valor = StringExtension::convertToDouble(texto);
        } catch (const FormatException&) {
            return;
        }
    }
    if (const std::shared_ptr<ProdPrecoPlataformaStore> preco = primeiroDaPlataforma(*p, plataforma))
        preco->setPrecoVenda(valor);
    else
        p->precosPlataformas() << novoPreco(*p, plataforma, valor);
}

// Repeats the counter price on the platforms without an own price. It goes through
// setPrecoDiferentePlataforma, so it also marks the form as changed and adds a record where a
// platform has none.
void ProdutoCadastroController::acompanharPrecoVendaNasPlataformas() {
    const std::shared_ptr<ProdutoStore> p = produto();
    const QString texto = DoubleExtension::moneyWithoutSymbol(p->precoVenda()).trimmed();
    for (EnumPlataformaVenda plataforma :
         {EnumPlataformaVenda::catalogoOnline, EnumPlataformaVenda::menuDigital, EnumPlataformaVenda::iFood}) {
        bool proprio = false;
        for (const std::shared_ptr<ProdPrecoPlataformaStore>& preco : p->precosPlataformas())
            if (preco->plataformaVenda() == plataforma && preco->usarPrecoDiferente()) proprio = true;
        if (!proprio) setPrecoDiferentePlataforma(texto, plataforma);
    }
    emit plataformasChanged();
}

// Passes the optional on as it came, unlike the sold-on setters above, which turn an empty one
// into false.
void ProdutoCadastroController::setControleEstoqueCatalogoOnline(std::optional<bool> habilitado) {
    produto()->setControleEstoqueProdutoCatalogoOnlineHabilitado(habilitado);
    setFormChanged(true);
}

void ProdutoCadastroController::setAvisoEscassezCatalogoOnline(std::optional<bool> habilitado) {
    produto()->setAvisoEscassezProdutoCatalogoOnlineHabilitado(habilitado);
    setFormChanged(true);
}

void ProdutoCadastroController::setControleEstoqueMenuDigital(std::optional<bool> habilitado) {
    produto()->setControleEstoqueProdutoMenuDigitalHabilitado(habilitado);
    setFormChanged(true);
}
