/*
 * Wraps one device record in a QObject so that a screen can follow its edits. A record comes in
 * through fromDto, is changed through the setter and leaves as a copy through toDto, with
 * changed() telling listeners to read the values again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"

// One device of the company as a screen edits it; every setter notifies.
class DispositivoClienteStore : public QObject {
    Q_OBJECT
public:
    explicit DispositivoClienteStore(QObject* parent = nullptr) : QObject(parent) {}

    qint64 codigoDispositivo() const { return registro_.codigoDispositivo; }
    // Empty for a device without a name.
    QString nome() const { return registro_.nome.value_or(QString()); }
    QString setNome(const QString& nome) {
        // Setting the name it already has emits nothing. A record with no name differs from an
        // empty text, so setNome("") on it stores the text and notifies.
        if (registro_.nome != nome) {
            registro_.nome = nome;
            emit changed();
        }
        return nome;
    }
    const QString& idDispositivo() const { return registro_.idDispositivo; }
    std::optional<qint64> numeroSerieNfce() const { return registro_.numeroSerieNfce; }

    // Nothing happens without a record.
    void fromDto(const std::optional<DispositivoClienteDto>& record) {
        if (!record) return;
        registro_ = *record;
        emit changed();
    }
    DispositivoClienteDto toDto() const { return registro_; }
    // Copies the record only: the clone has no parent and none of the connections, and it belongs
    // to the caller.
    std::unique_ptr<DispositivoClienteStore> clone() const {
        auto copia = std::make_unique<DispositivoClienteStore>();
        copia->registro_ = registro_;
        return copia;
    }

signals:
    void changed();

private:
    DispositivoClienteDto registro_;
};
