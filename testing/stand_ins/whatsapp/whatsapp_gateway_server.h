#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The WhatsApp gateway below "/whatsapp/" of a loopback HTTPS stand-in (paths below are
// relative to it, no version segment), stateful as the gateway is:
// - Every call must carry "X-systemname" = the Base64 of the application's name (else 400).
//   "admin/…" wants "Authorization" = kTokenAdministrador, any other path the "token" of a
//   registered user (else 401).
// - POST "admin/users" {"name","token","events":"All"} registers a user "U-<n>" and answers
//   200 {"data":{"id":"U-<n>"}} (201 with that body after responderCriado); a token already
//   registered answers 409.
// - POST "session/connect" starts the user's session: 200 {} the first time, then 500
//   {"error":"already connected"}.
// - GET "session/qr": while the phone has not scanned, 200 {"data":{"QRCode":
//   "data:image/png;base64,<PNG>"}}, a new QR code at each call whose text is
//   "oskel-whatsapp:<token>:<n>"; after escanear(token), 500 {"error":"already loggedin"}.
// - DELETE "admin/users/<id>/full" removes the user and its session (200 {}), 404 for an id it
//   does not know; an empty id segment is kept as a violation and answered 404.
// What the test scripted for a method and path comes first, after the header checks (the
// faults: "no session", "sessão expirada", a QR code without prefix, blank, without "QRCode", not
// Base64, held, dropped, 500). Thread-safe.
class WhatsAppGatewayServer {
public:
    static constexpr const char* kTokenAdministrador = "adm-whatsapp-7f3c9d2e41b84a6f";
    // The application's settings that name the gateway and its administrator token.
    static constexpr const char* kUrlSetting = "OSKEL_WHATSAPP_API_URL";
    static constexpr const char* kTokenAdministradorSetting = "OSKEL_WHATSAPP_ADMIN_TOKEN";
    static constexpr const char* kNomeAplicacao = "BELTRO";

    explicit WhatsAppGatewayServer(LoopbackHttpServer& server, QString nomeAplicacao = QString::fromLatin1(kNomeAplicacao));

    // "<the server's address>/whatsapp/", the client's configured address.
    QString url() const { return server_.baseUrl() + QStringLiteral("/whatsapp/"); }

    // The phone of the user of `token` scanned the QR code: its session is logged in.
    void escanear(const QString& token);
    // The same for the user registered last (the sandbox's one shop); false when there is none.
    bool escanearUltimo();
    // Registrations answer 201 instead of 200 (same body).
    void responderCriado(bool criado);

    // The tokens registered, in order; those removed are gone.
    QStringList tokens() const;
    // How many DELETE calls came with an empty id segment.
    int exclusoesSemId() const;
    // How many QR codes were handed out.
    int qrCodesEntregues() const;
    // The text the QR code handed out n-th (from 1) stands for.
    static QString textoDoQrCode(const QString& token, int n);

    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

    // An answer of the gateway's error form: `status` with {"error": texto}.
    static LoopbackResponse erro(int status, const QString& texto);
    // A QR answer whose "QRCode" is exactly `texto`.
    static LoopbackResponse qrCode(const QString& texto);

    struct State;

private:
    std::shared_ptr<State> state_;
    const LoopbackHttpServer& server_;
};
