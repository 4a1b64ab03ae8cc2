/*
 * Holds a product group while it is edited and converts it from and to its record. Each subgroup
 * in the list is connected to the group, so its changes are announced as the group's own, and the
 * connection is cut when it leaves the list. Subgroups with a deletion time are hidden from
 * display but still go into the record.
 */
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"

#include <QStringList>

// Call this once for each subgroup that enters the list; a second connection would announce every
// change twice.
void ProdGrupoStore::observar(const std::shared_ptr<ProdSubgrupoStore>& subgrupo) {
    connect(subgrupo.get(), &ObservableStore::changed, this, [this] { notify(); });
}

void ProdGrupoStore::setSubgruposOriginal(QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos) {
    action([&] {
        // The old subgroups are disconnected before the new list is observed, as one present in
        // both lists would otherwise end up connected twice.
        for (const auto& antigo : subgruposOriginal_) antigo->disconnect(this);
        subgruposOriginal_ = std::move(subgrupos);
        for (const auto& subgrupo : subgruposOriginal_) observar(subgrupo);
        notify();
    });
}

void ProdGrupoStore::adicionarSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo) {
    observar(subgrupo);
    subgruposOriginal_.append(std::move(subgrupo));
    notify();
}

void ProdGrupoStore::retirarSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo) {
    // Matches the same object, not equal content. One that is not in the list is ignored, without
    // a notification.
    if (!subgruposOriginal_.removeOne(subgrupo)) return;
    subgrupo->disconnect(this);
    notify();
}

QList<std::shared_ptr<ProdSubgrupoStore>> ProdGrupoStore::subgrupos() const {
    QList<std::shared_ptr<ProdSubgrupoStore>> vivos;
    for (const auto& subgrupo : subgruposOriginal_)
        if (subgrupo->dataHoraDeletado().isNull()) vivos.append(subgrupo);
    return vivos;
}

QString ProdGrupoStore::prodSubgruposDisplay() const {
    QStringList nomes;
    for (const auto& subgrupo : subgrupos()) nomes << subgrupo->descricao();
    return nomes.join(QStringLiteral(", "));
}

ProdGrupoDto ProdGrupoStore::toDto() const {
    ProdGrupoDto record;
    record.base = base.toBaseDtoFields();
    record.descricao = descricao_;
    record.idProdGrupoIFood = idProdGrupoIFood;
    for (const auto& subgrupo : subgruposOriginal_) record.prodSubgrupos.append(subgrupo->toDto());
    return record;
}

std::shared_ptr<ProdGrupoStore> ProdGrupoStoreFactory::fromDto(const ProdGrupoDto& record) {
    auto store = std::make_shared<ProdGrupoStore>();
    store->base.fromBaseDtoFields(record.base);
    store->setDescricao(record.descricao);
    store->idProdGrupoIFood = record.idProdGrupoIFood;
    QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos;
    for (const ProdSubgrupoDto& subgrupo : record.prodSubgrupos) subgrupos.append(ProdSubgrupoStoreFactory::fromDto(subgrupo));
    // Going through the setter also connects the loaded subgroups to the group.
    store->setSubgruposOriginal(std::move(subgrupos));
    return store;
}

std::shared_ptr<ProdGrupoStore> ProdGrupoStoreFactory::novo() { return std::make_shared<ProdGrupoStore>(); }
