#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class DadosEmpresaStore;
class FormWidget;
class RestaurarBackupController;
class TextFormFieldWidget;

// "Restaurar backup": a backup picked on this computer or downloaded from a link replaces the
// local database; the company data it brought is shown for confirmation and the application
// restarts on it.
class RestaurarBackupPage : public QWidget {
    Q_OBJECT
public:
    explicit RestaurarBackupPage(std::shared_ptr<RestaurarBackupController> controller, QWidget* parent = nullptr);

    // The link field's rules, in order: no blank anywhere, then required.
    static QString validarLink(const QString& link);

private:
    void restaurarArquivoLocal();
    void restaurarArquivoNuvem();
    void colar();
    // Runs `restauracao` under the loading dialog, then the confirmation; a cancellation ends
    // silently, any other failure is shown.
    QCoro::Task<> restaurar(std::function<void()> restauracao);
    QCoro::Task<> onBackupRestaurado();
    QCoro::Task<> editarDadosEmpresa(QPointer<DadosEmpresaStore> store);

    std::shared_ptr<RestaurarBackupController> controller_;
    FormWidget* form_;
    TextFormFieldWidget* link_;
};
