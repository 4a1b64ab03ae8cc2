#pragma once

#include <QObject>
#include <QString>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"
#include "app/shared/dtos/i_base_centralizada.h"

// The centralised-base state of this device: whether records are written through to the
// central server (in the cloud or on the local network) and this device's id there.
class BaseCentralizadaStore : public QObject, public IBaseCentralizada {
    Q_OBJECT

public:
    explicit BaseCentralizadaStore(QObject* parent = nullptr) : QObject(parent) {}

    bool ativada() const override { return ativada_; }
    void setAtivada(bool ativada) {
        if (ativada_ == ativada) return;
        ativada_ = ativada;
        emit ativadaChanged(ativada_);
    }

    const QString& idDispositivo() const override { return idDispositivo_; }
    void setIdDispositivo(const QString& idDispositivo) {
        if (idDispositivo_ == idDispositivo) return;
        idDispositivo_ = idDispositivo;
        emit idDispositivoChanged(idDispositivo_);
    }

    // This device's numeric code, which numbers its sales apart from other devices'.
    qint64 codigoDispositivo() const override { return registro_.codigoDispositivo; }

    EnumStatusCloud status() const { return status_; }
    void setStatus(EnumStatusCloud status) {
        if (status_ == status) return;
        status_ = status;
        emit statusChanged(status_);
    }

    // The last synchronisation's failure, blank after a success.
    const QString& mensagemErro() const { return registro_.mensagemErro; }
    void setMensagemErro(const QString& mensagem) {
        if (registro_.mensagemErro == mensagem) return;
        registro_.mensagemErro = mensagem;
        emit registroChanged();
    }

    // The local server's address; empty when none was given.
    const QString& ipServidorLocal() const { return registro_.ipServidorLocal; }

    // The central server runs on the shop's network rather than in the cloud.
    bool redeLocal() const { return registro_.ambienteServidorCloud != EnumAmbienteServidorCloud::nuvem; }

    // What the sync cycle advances as it applies the change feed; kept with the record the
    // next time the cycle persists it.
    EnumAmbienteServidorCloud ambienteServidorCloud() const { return registro_.ambienteServidorCloud; }
    qint64 ultimoIdSincronizado() const { return registro_.ultimoIdSincronizado; }
    void setUltimoIdSincronizado(qint64 id) { registro_.ultimoIdSincronizado = id; }
    void setDataUltimaSincronizacao(const QDateTime& data) { registro_.dataUltimaSincronizacao = data; }
    void setDataUltimaVerificacao(const QDateTime& data) {
        registro_.dataUltimaVerificacao = data;
        emit registroChanged();
    }
    void setAmbienteAlteradoRequerReativacao(bool requer) { registro_.ambienteAlteradoRequerReativacao = requer; }

    // Takes every value of the record, as a store made from it would hold them: the status
    // starts as synchronised when the base is active, else disabled.
    void fromDto(const BaseCentralizadaDto& record) {
        registro_ = record;
        setAtivada(record.ativada);
        setIdDispositivo(record.idDispositivo);
        setStatus(record.ativada ? EnumStatusCloud::sincronizado : EnumStatusCloud::desabilitado);
        emit registroChanged();
    }
    BaseCentralizadaDto toDto() const {
        BaseCentralizadaDto record = registro_;
        record.ativada = ativada_;
        record.idDispositivo = idDispositivo_;
        return record;
    }

signals:
    void ativadaChanged(bool ativada);
    void idDispositivoChanged(const QString& idDispositivo);
    void statusChanged(EnumStatusCloud status);
    void registroChanged();

private:
    bool ativada_ = false;
    QString idDispositivo_ = kIdDispositivoZero;
    EnumStatusCloud status_ = EnumStatusCloud::desabilitado;
    BaseCentralizadaDto registro_;
};
