#pragma once

#include <QString>
#include <functional>

#include "app/shared/components/dialogs/dialog_route.h"

class DadosEmpresaStore;
class QLabel;

// Shown after a backup was restored: the company data that came with it, which the operator
// may edit before going on. It only closes by "CONTINUAR", and only once the data has what
// the fiscal documents need.
class BackupRestauradoSuccesssDialog : public DialogRoute {
    Q_OBJECT
public:
    BackupRestauradoSuccesssDialog(QWidget* context, DadosEmpresaStore& store,
                                   std::function<void()> onEdit);

    // Answers when it has closed.
    static RouteResult show(QWidget* context, DadosEmpresaStore& store, std::function<void()> onEdit);

    // The first missing piece of company data, as the operator is told; null when complete.
    static QString faltando(const DadosEmpresaStore& store);

private:
    void refresh();
    void continuar();

    DadosEmpresaStore& store_;
    QLabel* nome_;
    QLabel* cpfCnpj_;
    QLabel* razaoSocial_;
    QLabel* email_;
};
