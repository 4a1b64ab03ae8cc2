#pragma once

#include <QAbstractListModel>
#include <memory>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"

// The rows the controller shows, for the list view: each row gives its four lines under
// the roles below, and is reset whenever the rows shown change.
class LogAutenticacaoModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { titulo = Qt::UserRole + 1, autorizada, detalhes, operador, dispositivo, autorizador, dataHora };

    explicit LogAutenticacaoModel(std::shared_ptr<LogAutenticacaoController> controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::shared_ptr<LogAutenticacaoController> controller_;
};
