#pragma once

#include <QCoroTask>

#include <QByteArrayList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared/components/crop/crop_image_controller.h"
#include "app/shared/components/crop/enum_crop_image.h"

class ButtonWidget;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class LoadWidget;

struct CropImageOptions {
    // Told how many files were picked.
    std::function<void(int)> onCount{};
    bool multiple = false;
    // crop_capa or circulo offer only that mode; none offers the seven free-choice modes.
    std::optional<EnumCropImage> fixedMode{};
    // The file picker: title, extensions, several files; the chosen paths (empty: cancelled).
    std::function<QCoro::Task<QStringList>(QString title, QStringList extensions, bool multiple)> pickFiles{};
};

// The page on which the operator picks pictures from disk and crops them before they are
// stored; it closes with the pictures compressed for storage, or with nothing.
class CropImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit CropImageWidget(CropImageOptions options, QWidget* parent = nullptr);

    // Pushes the page and returns what it closed with.
    static QCoro::Task<std::optional<QByteArrayList>> open(CropImageOptions options);

    CropImageController& controller() { return controller_; }

    // The page's actions, as its buttons run them.
    QCoro::Task<> imageTap(int index);
    void cortar();
    void reverter();
    // Closes with every picture compressed on a worker, the loading view shown meanwhile; a
    // failure is shown and the page stays.
    QCoro::Task<> salvar();
    // The back button or Escape.
    QCoro::Task<> sair();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> init();
    void trocar(int index);
    void excluir(int index);
    void close(std::optional<QByteArrayList> result);
    void rebuild();
    void rebuildCropView();
    void rebuildStrip();
    void rebuildModes();
    void refreshCortar(bool enabled);
    // Files are being read, a cut runs or the save compresses: neither saving nor leaving now.
    bool ocupada() const;

    CropImageOptions options_;
    CropImageController controller_;
    bool started_ = false;
    bool closed_ = false;
    // The unsaved-changes sheet is open.
    bool leaving_ = false;
    QStackedLayout* stack_;
    LoadWidget* load_;
    QWidget* editor_;
    QScrollArea* strip_;
    QHBoxLayout* thumbs_;
    QWidget* cropArea_;
    class CropView* view_ = nullptr;
    QWidget* spinner_;
    QHBoxLayout* modes_;
    QHBoxLayout* buttons_;
    QPushButton* reverter_;
    QWidget* salvarImagem_;
    ButtonWidget* cortar_ = nullptr;
};
