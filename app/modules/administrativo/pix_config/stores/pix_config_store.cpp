/*
 * Moves the PIX settings between the plain record and the observable store, in both directions,
 * and copies one store into another. Loading goes through the setters inside one `action`, while
 * `clone` writes the copy's fields directly. The factory builds a blank store and then loads it.
 */
#include "app/modules/administrativo/pix_config/stores/pix_config_store.h"

void PixConfigStore::fromDto(const PixConfigDto& dto) {
    action([&] {
        base.fromBaseDtoFields(dto.base);
        setTipoChave(dto.tipoChave);
        setCaixaHabilitado(dto.caixaHabilitado);
        setCatalogoHabilitado(dto.catalogoHabilitado);
        setChavePix(dto.chavePix);
        setCidade(dto.cidade);
        setTitular(dto.titularConta);
        setDescricao(dto.descricao);
    });
}

PixConfigDto PixConfigStore::toDto() const {
    PixConfigDto dto;
    dto.base = base.toBaseDtoFields();
    // A blank store therefore does not survive a round trip unchanged: after `toDto` and `fromDto`
    // its type is `cpfOuCnpj` instead of none.
    dto.tipoChave = tipoChave_.value_or(EnumTipoChave::cpfOuCnpj);
    dto.caixaHabilitado = caixaHabilitado_;
    dto.catalogoHabilitado = catalogoHabilitado_;
    dto.chavePix = chavePix_;
    dto.cidade = cidade_;
    dto.titularConta = titular_;
    dto.descricao = descricao_;
    // Works on the record's text, so the store keeps what was typed: "Loja´s" leaves as "Lojas".
    if (!dto.descricao.isNull()) dto.descricao.remove(QChar(0x00B4));
    return dto;
}

std::shared_ptr<PixConfigStore> PixConfigStore::clone() const {
    auto copia = std::make_shared<PixConfigStore>();
    copia->base = base.clone();
    copia->tipoChave_ = tipoChave_;
    copia->caixaHabilitado_ = caixaHabilitado_;
    copia->catalogoHabilitado_ = catalogoHabilitado_;
    copia->chavePix_ = chavePix_;
    copia->cidade_ = cidade_;
    copia->titular_ = titular_;
    copia->descricao_ = descricao_;
    return copia;
}

namespace PixConfigStoreFactory {

std::shared_ptr<PixConfigStore> fromDto(const PixConfigDto& dto) {
    auto store = std::make_shared<PixConfigStore>();
    store->fromDto(dto);
    return store;
}

}  // namespace PixConfigStoreFactory
