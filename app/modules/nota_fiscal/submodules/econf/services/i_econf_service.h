#pragma once

#include <QList>
#include <QString>

#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_dto.h"

// The financial-reconciliation events of an authorised document: read, sent to SEFAZ and
// cancelled there, each stored only once SEFAZ accepted it.
class IEconfService {
public:
    virtual ~IEconfService() = default;
    // The live events of one document with their payment lines, newest emission first.
    virtual QList<EconfDto> getAllByChaveAcesso(const QString& chaveAcesso) const = 0;
    // Sends the event with one payment group per line; returns it stored as `autorizado`.
    virtual EconfDto transmitir(const EconfDto& econf) = 0;
    // Cancels an authorised event under its own sequence number; returns it stored as `cancelado`.
    virtual EconfDto cancelar(const EconfDto& econf) = 0;
};
