#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class DorvakService;
class QWidget;

// "Aguardando autorização.": links the company to the tax-data service. "Autorizar" opens the
// service's link page in the browser; the dialog asks every 5 seconds whether the link was
// authorised there and closes with the company's token once it was. "Cancelar", or any error
// but "not yet", closes it with none; incomplete company data offer "CONFIGURAR". A tap
// outside does not close it.
class AutorizarDorvakDialog {
public:
    static QCoro::Task<std::optional<QString>> show(QWidget* context, std::shared_ptr<DorvakService> dorvak);
};
