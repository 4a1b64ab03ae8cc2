#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"
#include "app/shared/dtos/i_base_centralizada.h"

// The centralised-base state of this device: whether records are written through to the
// central server (in the cloud or on the local network), this device's id there, how far the
// initial load and the change feed have gone and the last failure. Every setter notifies.
class BaseCentralizadaStore : public QObject, public IBaseCentralizada {
    Q_OBJECT

public:
    // A new store holds BaseCentralizadaFactory::newDto's values and is disabled.
    explicit BaseCentralizadaStore(QObject* parent = nullptr) : QObject(parent) {}

    // These three are read on workers (BaseCentralizadaState) while this thread may rewrite
    // them: under the lock on both sides.
    bool ativada() const override;
    void setAtivada(bool ativada);
    QString idDispositivo() const override;
    void setIdDispositivo(const QString& idDispositivo);
    // This device's numeric code, which numbers its sales apart from other devices'.
    qint64 codigoDispositivo() const override;
    void setCodigoDispositivo(qint64 codigo);

    const QString& idEmpresa() const { return registro_.idEmpresa; }
    void setIdEmpresa(const QString& id) { set(registro_.idEmpresa, id); }
    const QString& idUsuario() const { return registro_.idUsuario; }
    void setIdUsuario(const QString& id) { set(registro_.idUsuario, id); }
    qint64 ultimoIdSincronizado() const { return registro_.ultimoIdSincronizado; }
    void setUltimoIdSincronizado(qint64 id) { set(registro_.ultimoIdSincronizado, id); }
    const QDateTime& dataUltimaSincronizacao() const { return registro_.dataUltimaSincronizacao; }
    void setDataUltimaSincronizacao(const QDateTime& quando) { set(registro_.dataUltimaSincronizacao, quando); }
    const QDateTime& dataUltimaVerificacao() const { return registro_.dataUltimaVerificacao; }
    QDateTime setDataUltimaVerificacao(const QDateTime& quando) {
        set(registro_.dataUltimaVerificacao, quando);
        return quando;
    }
    bool sincronizando() const { return registro_.sincronizando; }
    void setSincronizando(bool valor) { set(registro_.sincronizando, valor); }
    bool cargaInicial() const { return registro_.cargaInicial; }
    void setCargaInicial(bool valor) { set(registro_.cargaInicial, valor); }
    const QStringList& tabelasSincronizadas() const { return registro_.tabelasSincronizadas; }
    void setTabelasSincronizadas(const QStringList& tabelas) { set(registro_.tabelasSincronizadas, tabelas); }
    // The last synchronisation's failure, blank after a success.
    const QString& mensagemErro() const { return registro_.mensagemErro; }
    void setMensagemErro(const QString& mensagem) { set(registro_.mensagemErro, mensagem); }
    EnumAmbienteServidorCloud ambienteServidorCloud() const { return registro_.ambienteServidorCloud; }
    EnumAmbienteServidorCloud setAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente) {
        set(registro_.ambienteServidorCloud, ambiente);
        return ambiente;
    }
    // The local server's address; empty when none was given.
    const QString& ipServidorLocal() const { return registro_.ipServidorLocal; }
    QString setIpServidorLocal(const QString& ip) {
        set(registro_.ipServidorLocal, ip);
        return ip;
    }
    bool ambienteAlteradoRequerReativacao() const { return registro_.ambienteAlteradoRequerReativacao; }
    void setAmbienteAlteradoRequerReativacao(bool valor) { set(registro_.ambienteAlteradoRequerReativacao, valor); }

    EnumStatusCloud status() const { return status_; }
    void setStatus(EnumStatusCloud status);

    // erro while a failure message is kept, whatever the status says.
    EnumStatusCloud displayStatusCloud() const;
    // The lines under the status: the last check and update times while idle, read-only or
    // failed; what moves while data moves; none while disabled.
    std::optional<QString> displayStatus() const;
    // The same lines as `status` would give them (a screen that knows better what is moving).
    std::optional<QString> displayStatus(EnumStatusCloud status) const;
    // The central server runs on the shop's network rather than in the cloud.
    bool redeLocal() const { return registro_.ambienteServidorCloud != EnumAmbienteServidorCloud::nuvem; }
    bool replicacaoAtivada() const {
        return registro_.ambienteServidorCloud == EnumAmbienteServidorCloud::redeLocalComReplicacao;
    }

    // Takes every value of the record, as a store made from it would hold them. Without a
    // status: failed while an active base keeps a message, synchronised while active, else
    // disabled.
    void fromDto(const BaseCentralizadaDto& record, std::optional<EnumStatusCloud> status = std::nullopt);
    BaseCentralizadaDto toDto() const { return registro_; }
    // A store of its own with the same values and status.
    std::unique_ptr<BaseCentralizadaStore> clone() const;

    // Sync switched off: the cloud identity, progress and failure are forgotten; the device's
    // id and code, the last check time and the server environment stay.
    void setAtributosSincronizacaoDesativada();

signals:
    void ativadaChanged(bool ativada);
    void idDispositivoChanged(const QString& idDispositivo);
    void statusChanged(EnumStatusCloud status);
    // Any value of the record changed.
    void registroChanged();

private:
    template <typename T>
    void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        emit registroChanged();
    }

    EnumStatusCloud status_ = EnumStatusCloud::desabilitado;
    // Guards the record's writes on this thread and the workers' reads of its shared fields.
    mutable QMutex compartilhado_;
    BaseCentralizadaDto registro_;
};
