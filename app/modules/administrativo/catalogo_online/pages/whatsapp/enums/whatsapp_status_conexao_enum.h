#pragma once

// The outcome of one attempt to link the store's phone to the WhatsApp gateway; held in
// memory only.
enum class WhatsAppStatusConexaoEnum {
    // No phone linked yet: the start of an attempt, and after a disconnection.
    desconectado,
    // The gateway reports the store's phone logged in.
    conectado,
    // The gateway has no session for the store's token.
    noSession,
    // The last attempt failed.
    erro,
};
