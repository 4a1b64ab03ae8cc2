/*
 * Turns a photo record into an editable model and back. The deletion time lives in two places, the
 * observable field and the shared base fields.
 */
#include "app/modules/produto/submodules/prod_foto/stores/prod_foto_store.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "pkg_utils/exceptions/app_exception.h"

// A null `base` is replaced by fresh fields, so the other methods can dereference `base_`
// unchecked.
ProdFotoStore::ProdFotoStore(std::shared_ptr<BaseStoreFields> base, QByteArray foto, QString idProduto, bool principal)
    : base_(base ? std::move(base) : std::make_shared<BaseStoreFields>()),
      foto_(std::move(foto)),
      idProduto_(std::move(idProduto)),
      principal_(principal) {}

void ProdFotoStore::deletar() {
    action([&] {
        setDataHoraDeletado(BaseDtoTime::now());
        base_->dataHoraDeletado = dataHoraDeletado_;
    });
}

ProdFotoDto ProdFotoStore::toDto() const {
    ProdFotoDto record;
    record.base = base_->toBaseDtoFields();
    // The observable time wins over the base one, so a deletion set only through
    // `setDataHoraDeletado` still reaches the record.
    record.base->dataHoraDeletado = dataHoraDeletado_;
    record.idProduto = idProduto_;
    record.principal = principal_;
    record.foto = foto_;
    return record;
}

std::unique_ptr<ProdFotoStore> ProdFotoStoreFactory::fromDto(const ProdFotoDto& record) {
    if (record.foto.isNull()) throw AppException(QStringLiteral("Foto sem imagem."));
    auto base = std::make_shared<BaseStoreFields>();
    base->fromBaseDtoFields(record.base);
    auto store = std::make_unique<ProdFotoStore>(base, record.foto, record.idProduto, record.principal);
    // The constructor takes no deletion time, so it is set afterwards.
    store->setDataHoraDeletado(record.base ? record.base->dataHoraDeletado : QDateTime());
    return store;
}
