// The add-on groups of the product's subgroup as the form edits them; nothing is written
// until the product is saved.
#include "app/modules/produto/cadastro/controllers/produto_cadastro_controller.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Trims and upper-cases both sides, so " Borda " and "borda" count as one name. Groups and items
// share this rule.
bool mesmoNome(const QString& a, const QString& b) { return a.trimmed().toUpper() == b.trimmed().toUpper(); }

// Types limited to one live group: a second massa or borda is refused, while the others may repeat
// under different names.
bool tipoUnico(EnumTipoComplemento tipo) { return tipo == EnumTipoComplemento::massa || tipo == EnumTipoComplemento::borda; }

BaseStoreFields baseNovaDeComplemento() {
    BaseStoreFields base;
    base.fromBaseDtoFields(std::nullopt);
    return base;
}

}  // namespace

// Returns the first group flagged as selected, or null when there is none. Deleted groups stay in
// the list and are not filtered here, so whoever deletes a group has to clear its flag too.
std::shared_ptr<ProdComplementoStore> ProdutoCadastroController::complementoSelecionado() const {
    for (const std::shared_ptr<ProdComplementoStore>& grupo : complementos_)
        if (grupo->selecionado()) return grupo;
    return nullptr;
}

// Reads 0 when no group is selected, the same value a new group starts with.
double ProdutoCadastroController::limiteMinimo() const {
    const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado();
    return grupo ? grupo->limiteMinimo() : 0;
}

double ProdutoCadastroController::limiteMaximo() const {
    const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado();
    return grupo ? grupo->limiteMaximo() : 0;
}

// Without a selected group the value is dropped.
void ProdutoCadastroController::setLimiteMinimo(double limite) {
    if (const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado()) grupo->setLimiteMinimo(limite);
}

void ProdutoCadastroController::setLimiteMaximo(double limite) {
    if (const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado()) grupo->setLimiteMaximo(limite);
}

// Clears the flag on every group before setting one, because the lookup stops at the first flagged
// group. Null or the group already selected changes nothing and sends no signal.
void ProdutoCadastroController::selecionarComplemento(const std::shared_ptr<ProdComplementoStore>& grupo) {
    if (!grupo || grupo == complementoSelecionado()) return;
    for (const std::shared_ptr<ProdComplementoStore>& g : complementos_) g->setSelecionado(false);
    grupo->setSelecionado(true);
    emit complementosChanged();
}

// Does not look for duplicates; alterarComplemento checks the name before it calls this.
void ProdutoCadastroController::setComplementoNome(const QString& nome) {
    if (const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado()) grupo->setNome(nome);
    setFormChanged(true);
    emit complementosChanged();
}

void ProdutoCadastroController::setTipoComplemento(EnumTipoComplemento tipo) {
    if (const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado()) grupo->setTipoComplemento(tipo);
    setFormChanged(true);
    emit complementosChanged();
}

// The group is marked deleted and stays in complementos_, so code that walks the list has to skip
// deleted entries.
void ProdutoCadastroController::removerComplemento() {
    const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado();
    if (!grupo) return;
    grupo->base.dataHoraDeletado = BaseDtoTime::now();
    grupo->setSelecionado(false);
    // The mark set above makes this walk pass over the group just removed. With A, B and C live
    // and B removed, C becomes selected; removing C next selects A. When no live group is left,
    // nothing is selected.
    for (auto it = complementos_.crbegin(); it != complementos_.crend(); ++it)
        if (!(*it)->base.isDeleted()) {
            (*it)->setSelecionado(true);
            break;
        }
    setFormChanged(true);
    emit complementosChanged();
}

// posicao indexes the full item list, deleted items included. The item is marked and keeps its
// place, so the positions of the others do not shift.
void ProdutoCadastroController::removeItem(int posicao) {
    if (const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado())
        if (posicao >= 0 && posicao < grupo->itens().size()) grupo->itens()[posicao]->base.dataHoraDeletado = BaseDtoTime::now();
    setFormChanged(true);
    emit complementosChanged();
}

// Both checks run before the list is touched, so a refused group leaves complementos_ as it was.
// Deleted groups are skipped, which frees their name and type for a new group.
void ProdutoCadastroController::adicionarComplemento(const QString& nome, EnumTipoComplemento tipo) {
    for (const std::shared_ptr<ProdComplementoStore>& g : complementos_) {
        if (g->base.isDeleted()) continue;
        if (mesmoNome(g->nome(), nome)) throw AppException(QStringLiteral("Complemento já inserido."));
    }
    if (tipoUnico(tipo))
        for (const std::shared_ptr<ProdComplementoStore>& g : complementos_)
            if (!g->base.isDeleted() && g->tipoComplemento() == tipo)
                throw AppException(QStringLiteral("Complemento do tipo ") + EnumTipoComplementoHelper::displayName(tipo) +
                                   QStringLiteral(" já inserido."));
    // The group takes the id of the product's subgroup, so the product must have one by now. It
    // starts with no items and both limits at 0.
    complementos_ << std::make_shared<ProdComplementoStore>(baseNovaDeComplemento(), QString(), produto()->prodSubgrupo()->base.id,
                                                            ProdComplementoStore::Itens(), nome, 0, 0, tipo);
    selecionarComplemento(complementos_.last());
    setFormChanged(true);
    emit complementosChanged();
}

// The group being edited is left out of both checks, so it can keep its type or change just the
// case of its name.
void ProdutoCadastroController::alterarComplemento(const std::shared_ptr<ProdComplementoStore>& grupo, const QString& nome,
                                                   EnumTipoComplemento tipo) {
    for (const std::shared_ptr<ProdComplementoStore>& g : complementos_) {
        if (g == grupo || g->base.isDeleted()) continue;
        if (mesmoNome(g->nome(), nome)) throw AppException(QStringLiteral("Já existe um complemento com essa descrição."));
    }
    if (tipoUnico(tipo))
        for (const std::shared_ptr<ProdComplementoStore>& g : complementos_)
            if (g != grupo && !g->base.isDeleted() && g->tipoComplemento() == tipo)
                throw AppException(QStringLiteral("Já existe um complemento do tipo ") +
                                   EnumTipoComplementoHelper::displayName(tipo) + QStringLiteral("."));
    // Both setters write to the selected group, so grupo must be the selected one. They run after
    // the checks, so a refusal changes neither name nor type.
    setComplementoNome(nome);
    setTipoComplemento(tipo);
}

// Live items are compared ignoring case, removed ones by exact case after trimming. With "Bacon"
// removed, adding " Bacon" revives it, while "bacon" creates a new item.
void ProdutoCadastroController::adicionarItemComplemento(const QString& descricao, double preco) {
    const std::shared_ptr<ProdComplementoStore> grupo = complementoSelecionado();
    if (!grupo) return;
    setFormChanged(true);
    for (const std::shared_ptr<ProdComplementoItemStore>& item : grupo->itens())
        if (!item->base.isDeleted() && mesmoNome(item->descricao(), descricao))
            throw AppException(QStringLiteral("Já existe um item com essa descrição."));
    // Exactly the description removed earlier: the same item comes back, so the stored row
    // and its sales keep one identity.
    for (const std::shared_ptr<ProdComplementoItemStore>& item : grupo->itens())
        if (item->base.isDeleted() && item->descricao().trimmed() == descricao.trimmed()) {
            // An empty date clears the deletion mark; the price typed now replaces the old one.
            item->base.dataHoraDeletado = QDateTime();
            item->setPreco(preco);
            emit complementosChanged();
            return;
        }
    ProdComplementoStore::Itens itens = grupo->itens();
    itens << std::make_shared<ProdComplementoItemStore>(baseNovaDeComplemento(), grupo->base.id, descricao, preco);
    grupo->setItens(itens);
    emit complementosChanged();
}

// Writes to the item it is given, whichever group is selected; item must not be null.
void ProdutoCadastroController::alterarItemComplemento(const std::shared_ptr<ProdComplementoItemStore>& item,
                                                       const QString& descricao, double preco) {
    setFormChanged(true);
    item->setDescricao(descricao);
    item->setPreco(preco);
    emit complementosChanged();
}
