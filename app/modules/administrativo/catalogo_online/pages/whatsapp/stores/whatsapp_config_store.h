#pragma once

#include <QObject>
#include <QString>

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/shared/stores/base_store_fields.h"

// The WhatsApp gateway settings being edited: notifications on or off and the store's user at
// the gateway. Every setter that changes a value tells `changed`.
class WhatsappConfigStore : public QObject {
    Q_OBJECT
public:
    explicit WhatsappConfigStore(QObject* parent = nullptr) : QObject(parent) {}

    BaseStoreFields base;

    bool habilitadoNoCatalogo() const { return habilitadoNoCatalogo_; }
    const QString& token() const { return token_; }
    const QString& nome() const { return nome_; }
    const QString& externalId() const { return externalId_; }

    void setHabilitado(bool habilitado);
    void setToken(const QString& token);
    void setNome(const QString& nome);
    void setExternalId(const QString& externalId);

    ConfigWhatsAppDto toDto() const;

signals:
    void changed();

private:
    bool habilitadoNoCatalogo_ = false;
    QString token_;
    QString nome_;
    QString externalId_;
};

namespace WhatsappConfigStoreFactory {

// Fresh base fields, notifications off, no name nor gateway user, a new version-1 UUID token.
WhatsappConfigStore* novo(QObject* parent = nullptr);
// The record's base fields and values.
WhatsappConfigStore* fromDto(const ConfigWhatsAppDto& dto, QObject* parent = nullptr);

}  // namespace WhatsappConfigStoreFactory
