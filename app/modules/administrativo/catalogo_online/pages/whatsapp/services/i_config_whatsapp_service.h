#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/enums/whatsapp_status_conexao_enum.h"

// The WhatsApp notification settings of the online catalogue and the store's link to the
// WhatsApp gateway. get, saveOrUpdate, autenticarUsuario and desconectar block on the database
// or the gateway: run them off the user-interface thread. conectar and dispose belong to the
// user-interface thread, whose clock paces the attempt.
class IConfigWhatsAppService {
public:
    virtual ~IConfigWhatsAppService() = default;

    // The live settings row, or none.
    virtual std::optional<ConfigWhatsAppDto> get() const = 0;
    // Stores the settings (a first save inserts the row), through the centralised base first
    // while it is active, and answers them as stored.
    virtual ConfigWhatsAppDto saveOrUpdate(const ConfigWhatsAppDto& config) = 0;

    // Registers the store's user (the record's name and token) on the gateway: the gateway's
    // id of the new user, empty when it created none (the token is known there already).
    virtual QString autenticarUsuario(const ConfigWhatsAppDto& config) = 0;

    // One attempt to link the store's phone under `token`: starts the gateway's session, a
    // second later fetches the login QR code (each image to `qrCode`), tells `primeiraResposta`
    // once that first fetch is answered, then fetches it again every 10 s, one request at a
    // time, until the gateway reports the phone logged in (conectado) or without a session
    // (noSession). An expired session fails with "Sessão expirada"; a failure of the session's
    // start or of the first fetch fails the attempt; a later fetch's failure is logged and the
    // next tick fetches again. One attempt at a time: a new one, or dispose, ends the running
    // one with OperationCanceledException, its timer stopped, and nothing more is sent for it.
    virtual QCoro::Task<WhatsAppStatusConexaoEnum> conectar(std::function<void()> primeiraResposta,
                                                           std::function<void(const QByteArray&)> qrCode,
                                                           QString token) = 0;

    // Deletes the store's user and its session on the gateway. A blank id sends nothing: no
    // user was registered.
    virtual void desconectar(const QString& externalId) = 0;

    // Ends the running attempt, if any (see conectar).
    virtual void dispose() = 0;
};
