#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <functional>

#include "app/shared/components/form_fields/checkbox_form_field.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"

namespace app_theme_test {

// The grey level of the darkest pixel the widget draws: its text or its box's border.
int darkest(QWidget& widget) {
    widget.resize(widget.sizeHint().expandedTo(QSize(240, 40)));
    const QImage image = widget.grab().toImage();
    int level = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) level = std::min(level, qGray(image.pixel(x, y)));
    return level;
}

// With the theme applied, a disabled control must look disabled: the sheet's text colour used
// to outweigh the palette's disabled one, so a switched-off form looked as usable as ever.
TEST(AppThemeTest, DisabledTextFieldsAndTickBoxesAreDrawnGreyed) {
    const QString sheet = qApp->styleSheet();
    const QPalette palette = qApp->palette();
    const QFont font = qApp->font();
    AppTheme().apply(*qApp);

    const auto campo = [] {
        TextFormFieldOptions options;
        options.label = QStringLiteral("Série NFC-e");
        auto* field = new TextFormFieldWidget(options);
        field->setText(QStringLiteral("1"));
        return field;
    };
    const auto desligar = [](QWidget* w) { w->setEnabled(false); };
    const struct {
        const char* name;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> disable;
    } cases[] = {
        {"label", [] { return new QLabel(QStringLiteral("Série/Número NFC-e")); }, desligar},
        {"line edit", [] { return new QLineEdit(QStringLiteral("Nenhum certificado selecionado")); }, desligar},
        {"tick box", [] { return new CheckboxFormField(QStringLiteral("Ambiente de homologação"), false, true, {}); }, desligar},
        {"ticked box", [] { return new CheckboxFormField(QStringLiteral("Ambiente de homologação"), true, true, {}); }, desligar},
        // A form's field is switched off through its own call, which must grey its label too.
        {"form field", campo, [](QWidget* w) { static_cast<TextFormFieldWidget*>(w)->setFieldEnabled(false); }},
    };
    const int grey = qGray(AppTheme::lightGrey().rgb());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> enabled(c.make());
        std::unique_ptr<QWidget> disabled(c.make());
        c.disable(disabled.get());
        EXPECT_LT(darkest(*enabled), grey - 40);
        EXPECT_GE(darkest(*disabled), grey - 12);
    }

    qApp->setStyleSheet(sheet);
    qApp->setPalette(palette);
    qApp->setFont(font);
}

// A scroll bar at the top of its page shows its handle at the top, darker than the empty
// track below it: the style's own drew the handle paler than its groove, so a page at its
// top looked scrolled to the bottom.
TEST(AppThemeTest, AScrollBarsHandleIsDarkerThanItsTrack) {
    const QString sheet = qApp->styleSheet();
    AppTheme().apply(*qApp);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 1000);
    bar.setPageStep(200);
    bar.setValue(0);
    bar.resize(bar.sizeHint().width(), 400);
    // Drawn over a white page, as the bars stand over the application's cards.
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bar.render(&image);
    const int x = image.width() / 2;
    const auto level = [&](int y) { return qGray(image.pixel(x, y)); };
    const int nearTop = level(image.height() / 10);
    const int nearBottom = level(image.height() * 9 / 10);
    EXPECT_LT(nearTop + 30, nearBottom) << "handle " << nearTop << ", track " << nearBottom;
    EXPECT_EQ(bar.sizeHint().width(), 14) << "the bar keeps the width pages are laid out for";
    qApp->setStyleSheet(sheet);
}

}  // namespace app_theme_test
