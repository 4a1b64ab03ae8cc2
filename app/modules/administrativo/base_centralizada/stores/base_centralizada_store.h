#pragma once

#include <QObject>
#include <QString>

// The centralised-base state of this device: whether records are written through to the
// central server (in the cloud or on the local network) and this device's id there.
class BaseCentralizadaStore : public QObject {
    Q_OBJECT

public:
    inline static const QString kIdDispositivoZero =
        QStringLiteral("00000000-0000-0000-0000-000000000000");

    explicit BaseCentralizadaStore(QObject* parent = nullptr) : QObject(parent) {}

    bool ativada() const { return ativada_; }
    void setAtivada(bool ativada) {
        if (ativada_ == ativada) return;
        ativada_ = ativada;
        emit ativadaChanged(ativada_);
    }

    const QString& idDispositivo() const { return idDispositivo_; }
    void setIdDispositivo(const QString& idDispositivo) {
        if (idDispositivo_ == idDispositivo) return;
        idDispositivo_ = idDispositivo;
        emit idDispositivoChanged(idDispositivo_);
    }

signals:
    void ativadaChanged(bool ativada);
    void idDispositivoChanged(const QString& idDispositivo);

private:
    bool ativada_ = false;
    QString idDispositivo_ = kIdDispositivoZero;
};
