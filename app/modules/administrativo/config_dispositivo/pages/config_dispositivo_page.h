/*
 * Declares a page that draws itself from a shared controller and keeps only pointers to the
 * widgets it must update. Its actions are static coroutines taking a QPointer, which turns null if
 * the page is destroyed while they wait. Member coroutines would hold a bare this instead.
 */
#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_dispositivo/controllers/config_dispositivo_controller.h"

class ButtonWidget;
class DefaultSegmentedButton;
class LoadWidget;
class QCheckBox;
class QPushButton;
class QStackedWidget;

// "Configurações do dispositivo": the cleaning of old fiscal XML and the audit trail.
class ConfigDispositivoPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigDispositivoPage(std::shared_ptr<ConfigDispositivoController> controller, QWidget* parent = nullptr);

    static QCoro::Task<> carregar(QPointer<ConfigDispositivoPage> page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* cartaoLimpeza();
    QWidget* cartaoAuditoria();
    void refresh();
    static QCoro::Task<> escolherPeriodo(QPointer<ConfigDispositivoPage> page, EnumPeriodoLimpezaXml periodo);
    static QCoro::Task<> liberar(QPointer<ConfigDispositivoPage> page);
    static QCoro::Task<> alternarAuditoria(QPointer<ConfigDispositivoPage> page, bool ligar);
    static QCoro::Task<> exportarCsv(QPointer<ConfigDispositivoPage> page);

    std::shared_ptr<ConfigDispositivoController> controller_;
    // These widgets belong to Qt's parent tree, so the page never deletes them. The constructor
    // fills them all before the first refresh().
    QStackedWidget* pilha_ = nullptr;
    DefaultSegmentedButton* periodos_ = nullptr;
    QPushButton* liberar_ = nullptr;
    QCheckBox* auditoria_ = nullptr;
    QPushButton* csv_ = nullptr;
    LoadWidget* gerandoRelatorio_ = nullptr;
};
