#pragma once

#include <functional>

#include "app/shared/router/module.h"

// The ECONF events of one authorised document (mounted at "/econf"): the list ("/", given the
// access key as "chaveAcesso"), the event editor ("/adicionar", "/atualizar", "/visualizar",
// given the event's store as "econf") and the payment-line editor ("/econf_pagamento", given
// the line's store as "pagamento" or none; "/econf_pagamento/visualizar"). Each editor answers
// the store it saved, or nothing.
class EconfModule : public Module {
public:
    static inline const QString kRota = QStringLiteral("/econf");
    // Whether the machine reaches the internet, asked before an event goes to SEFAZ.
    using VerificacaoOnline = std::function<bool()>;

    explicit EconfModule(VerificacaoOnline online = {});

    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;

private:
    VerificacaoOnline online_;
};
