/*
 * Keeps the gateway settings while they are edited and converts them to and from the record. A
 * setter handed the value already held returns before emitting, so a listener that writes back
 * what it just read does not set off another round of changed.
 */
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/stores/whatsapp_config_store.h"

#include "app/shared/dtos/uuid.h"

void WhatsappConfigStore::setHabilitado(bool habilitado) {
    if (habilitadoNoCatalogo_ == habilitado) return;
    habilitadoNoCatalogo_ = habilitado;
    emit changed();
}

void WhatsappConfigStore::setToken(const QString& token) {
    if (token_ == token) return;
    token_ = token;
    emit changed();
}

void WhatsappConfigStore::setNome(const QString& nome) {
    if (nome_ == nome) return;
    nome_ = nome;
    emit changed();
}

void WhatsappConfigStore::setExternalId(const QString& externalId) {
    if (externalId_ == externalId) return;
    externalId_ = externalId;
    emit changed();
}

// base has no setter here, so assigning it directly emits no changed; this takes whatever it holds
// at the call.
ConfigWhatsAppDto WhatsappConfigStore::toDto() const {
    ConfigWhatsAppDto dto;
    dto.base = base.toBaseDtoFields();
    dto.habilitadoNoCatalogo = habilitadoNoCatalogo_;
    dto.token = token_;
    dto.nome = nome_;
    dto.externalId = externalId_;
    return dto;
}

namespace WhatsappConfigStoreFactory {

WhatsappConfigStore* novo(QObject* parent) {
    auto* store = new WhatsappConfigStore(parent);
    store->base = BaseStoreFields(Uuid::v1());
    store->setToken(Uuid::v1());
    return store;
}

// The setters may emit here, but nothing can be connected yet. With a null parent the caller owns
// the store.
WhatsappConfigStore* fromDto(const ConfigWhatsAppDto& dto, QObject* parent) {
    auto* store = new WhatsappConfigStore(parent);
    store->base.fromBaseDtoFields(dto.base);
    store->setHabilitado(dto.habilitadoNoCatalogo);
    store->setToken(dto.token);
    store->setNome(dto.nome);
    store->setExternalId(dto.externalId);
    return store;
}

}  // namespace WhatsappConfigStoreFactory
