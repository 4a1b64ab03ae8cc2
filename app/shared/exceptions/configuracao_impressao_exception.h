#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "pkg_printer_plugin/exceptions/printer_exception.h"

// A print failure whose settings can be fixed from where it is shown: it names the button that
// offers the fix, the settings page that makes it and what that page opens with, and takes the
// page's answer, so a shared screen offers the fix without knowing the settings it edits.
class ConfiguracaoImpressaoException : public PrinterException {
public:
    using PrinterException::PrinterException;

    virtual QString rotuloConfiguracao() const = 0;
    virtual QString paginaConfiguracao() const = 0;
    virtual QVariantMap argumentosConfiguracao() const = 0;
    virtual void configuracaoRespondida(const QVariant& resposta) = 0;
};
