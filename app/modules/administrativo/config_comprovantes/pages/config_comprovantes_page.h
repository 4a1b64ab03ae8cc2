#pragma once

#include <QList>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/controllers/config_comprovantes_controller.h"

class QCheckBox;
class TextAreaFormFieldWidget;

// "Comprovantes": which receipts print by themselves, the order ticket's two options, the
// logo and the conference receipt's note.
class ConfigComprovantesPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigComprovantesPage(std::shared_ptr<ConfigComprovantesController> controller, QWidget* parent = nullptr);

private:
    struct Linha {
        QCheckBox* box;
        ConfigComprovantesStore::Flag flag;
        // Enabled only while the order ticket prints.
        bool opcaoDoPedido;
    };
    QWidget* linha(const QString& titulo, const QString& subtitulo, ConfigComprovantesStore::Flag flag, bool opcaoDoPedido = false);
    // Ticks and enabled states from the store.
    void refresh();

    std::shared_ptr<ConfigComprovantesController> controller_;
    QList<Linha> linhas_;
    TextAreaFormFieldWidget* observacao_ = nullptr;
};
