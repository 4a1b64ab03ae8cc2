#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/theme/app_theme.h"

namespace default_list_delegate_test {

constexpr int kWidth = 420;

// One row painted by the kit's delegate, as a list of that width shows it.
QImage paintRow(const DefaultListTile& tile, const DefaultListDelegate& delegate = DefaultListDelegate()) {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QVariant::fromValue(tile), default_list_roles::kTile);
    QStyleOptionViewItem option;
    option.font = qApp->font();
    option.state = QStyle::State_Enabled;
    option.rect = QRect(0, 0, kWidth, 0);
    option.rect.setHeight(delegate.sizeHint(option, model.index(0, 0)).height());
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40 && qGray(pixel) < 200;
}

// The columns holding ink (text or a pill) above the divider.
QList<bool> inkedColumns(const QImage& image) {
    QList<bool> inked(image.width(), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) < 225) inked[x] = true;
    return inked;
}

int count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += near(image.pixel(x, y), colour);
    return n;
}

TEST(DefaultListDelegateTest, ATrailingValueStaysAtTheEndAndALongTitleStopsShortOfIt) {
    DefaultListTile alone{QStringLiteral("")};
    alone.trailing = QStringLiteral("R$ 1.234,56");
    const QList<bool> value = inkedColumns(paintRow(alone));
    const int start = int(value.indexOf(true));
    const int end = int(value.lastIndexOf(true));
    ASSERT_GT(start, kWidth / 2);
    EXPECT_GT(end, kWidth - 16 - 4);
    EXPECT_LE(end, kWidth - 16);

    DefaultListTile crowded = alone;
    crowded.title = QStringLiteral("ECONF 1 com um título longo demais para caber inteiro nesta linha da lista");
    const QList<bool> row = inkedColumns(paintRow(crowded));
    // The cut title ends a clear gap before the value starts.
    for (int x = start - 8; x < start; ++x) EXPECT_FALSE(row[x]) << x;
    EXPECT_TRUE(std::any_of(row.begin() + 16, row.begin() + 40, [](bool inked) { return inked; }));
}

// Without a set width the end column is as wide as the longer of the value and the line under
// it: a long line under a short value is not cut to the value's width.
TEST(DefaultListDelegateTest, TheEndColumnHoldsTheLineUnderTheValueWhole) {
    DefaultListTile valor{QStringLiteral("")};
    valor.trailing = QStringLiteral("R$ 57,50");
    DefaultListTile comLinha = valor;
    comLinha.trailingSubtitle = QStringLiteral("NF-e Núm/Série 4571/1");
    const QList<bool> so = inkedColumns(paintRow(valor));
    const QList<bool> ambos = inkedColumns(paintRow(comLinha));
    const int inicioValor = int(so.indexOf(true));
    const int inicioAmbos = int(ambos.indexOf(true));
    EXPECT_LT(inicioAmbos, inicioValor - 30) << "the line under the value was cut to the value's width";
    EXPECT_LE(ambos.lastIndexOf(true), kWidth - 16);
}

// Each small line under the title starts with its own icon, the text after it; a line without
// one starts at the row's left edge.
TEST(DefaultListDelegateTest, TheLinesUnderTheTitleStartWithTheirOwnIcons) {
    QPixmap verde(14, 14);
    verde.fill(QColor(0x2e, 0x7d, 0x32));
    QPixmap azul(14, 14);
    azul.fill(QColor(0x15, 0x65, 0xc0));
    struct Caso {
        const char* descricao;
        QPixmap subtitleIcon;
        QPixmap noteIcon;
    };
    for (const Caso& caso : {Caso{"both", verde, azul}, Caso{"only the third line's", QPixmap(), azul},
                             Caso{"only the second line's", verde, QPixmap()}}) {
        SCOPED_TRACE(caso.descricao);
        DefaultListTile tile{QStringLiteral("Distribuidora Aurora")};
        tile.subtitle = QStringLiteral("05/03/2026 08:30");
        tile.subtitleIcon = caso.subtitleIcon;
        tile.note = QStringLiteral("NF-e Núm/Série 2/1");
        tile.noteIcon = caso.noteIcon;
        const QImage row = paintRow(tile);
        // The rows of ink each icon colour takes: the second line's above the third's.
        const auto linhas = [&row](const QColor& cor) {
            QList<int> ys;
            for (int y = 0; y < row.height(); ++y)
                for (int x = 0; x < 40; ++x)
                    if (row.pixelColor(x, y) == cor) {
                        ys << y;
                        break;
                    }
            return ys;
        };
        const QList<int> segunda = linhas(QColor(0x2e, 0x7d, 0x32));
        const QList<int> terceira = linhas(QColor(0x15, 0x65, 0xc0));
        EXPECT_EQ(segunda.size(), caso.subtitleIcon.isNull() ? 0 : 14);
        EXPECT_EQ(terceira.size(), caso.noteIcon.isNull() ? 0 : 14);
        if (!segunda.isEmpty() && !terceira.isEmpty()) EXPECT_LT(segunda.last(), terceira.first());
    }
}

// Lines after those two go one under another, each after its own icon with its text beside it;
// a row with fewer lines than the room it keeps is as tall as one that fills it.
TEST(DefaultListDelegateTest, FurtherLinesGoOneUnderAnotherAfterTheirOwnIcons) {
    const auto quadrado = [](const QColor& cor) {
        QPixmap p(14, 14);
        p.fill(cor);
        return p;
    };
    const QList<QColor> cores{QColor(0x2e, 0x7d, 0x32), QColor(0x15, 0x65, 0xc0), QColor(0xc6, 0x28, 0x28),
                              QColor(0xef, 0x6c, 0x00)};
    DefaultListTile tile{QStringLiteral("Distribuidora Aurora")};
    tile.subtitle = QStringLiteral("05/03/2026 08:30");
    tile.subtitleIcon = quadrado(cores[0]);
    tile.lines = {{quadrado(cores[1]), QStringLiteral("NF-e Núm/Série 2/1")},
                  {quadrado(cores[2]), QStringLiteral("NF-e Núm/Série Ressarcimento 3/1")},
                  {quadrado(cores[3]), QStringLiteral("Usuário: Ana Souza")}};
    const QImage row = paintRow(tile);
    int abaixo = -1;
    for (const QColor& cor : cores) {
        SCOPED_TRACE(cor.name().toStdString());
        QList<int> ys;
        for (int y = 0; y < row.height(); ++y)
            if (row.pixelColor(16, y) == cor) ys << y;
        ASSERT_EQ(ys.size(), 14) << "the icon whole, at the row's left edge";
        EXPECT_GT(ys.first(), abaixo) << "under the line before it";
        abaixo = ys.last();
        // Its text's ink beside it, in its own band.
        bool tinta = false;
        for (int y = ys.first(); y <= ys.last() && !tinta; ++y)
            for (int x = 16 + 14 + 4; x < kWidth / 2 && !tinta; ++x) tinta = qGray(row.pixel(x, y)) < 160;
        EXPECT_TRUE(tinta);
    }

    DefaultListTile curta = tile;
    curta.lines = {tile.lines.first()};
    EXPECT_LT(paintRow(curta).height(), row.height());
    curta.linesRoom = 3;
    EXPECT_EQ(paintRow(curta).height(), row.height());
}

TEST(DefaultListDelegateTest, AStruckOutRowIsRedAndAPillAfterTheTitleTakesItsOwnColour) {
    const QColor error = AppTheme::error();
    const QColor green(0x2e, 0x7d, 0x32);
    DefaultListTile plain{QStringLiteral("ECONF 2")};
    plain.trailing = QStringLiteral("R$ 10,00");
    EXPECT_EQ(count(paintRow(plain), error), 0);

    DefaultListTile cancelled = plain;
    cancelled.struckOut = true;
    EXPECT_GT(count(paintRow(cancelled), error), 20);

    DefaultListTile badged = plain;
    badged.badge = QStringLiteral("Autorizado");
    badged.badgeColor = green;
    badged.badgeAfterTitle = true;
    const QImage image = paintRow(badged);
    int leftmostGreen = kWidth;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), green)) leftmostGreen = std::min(leftmostGreen, x);
    // Right after a short title, nowhere near the row's end.
    EXPECT_LT(leftmostGreen, kWidth / 3);
}

// A list being edited ends each row in its red remove button, and the row's value moves
// before it; once the list is no longer editable the row is drawn as any other.
TEST(DefaultListDelegateTest, ARemovableRowEndsInItsRemoveButtonWhileTheListIsEditable) {
    DefaultListTile tile{QStringLiteral("Refrigerante")};
    tile.trailing = QStringLiteral("R$ 10,00");
    bool editavel = true;
    const DefaultListDelegate delegate([&editavel] { return editavel; }, nullptr);
    const QImage comBotao = paintRow(tile, delegate);
    int vermelhosNoBotao = 0;
    for (int y = 0; y < comBotao.height(); ++y)
        for (int x = kWidth - DefaultListDelegate::kRemoveWidth; x < kWidth; ++x)
            vermelhosNoBotao += near(comBotao.pixel(x, y), AppTheme::error());
    EXPECT_GT(vermelhosNoBotao, 20);
    EXPECT_EQ(count(comBotao, AppTheme::error()), vermelhosNoBotao);
    const QList<bool> antes = inkedColumns(comBotao);
    const int fimDoValor = int(antes.lastIndexOf(true, kWidth - DefaultListDelegate::kRemoveWidth - 1));
    EXPECT_GT(fimDoValor, kWidth - DefaultListDelegate::kRemoveWidth - 16 - 4);
    EXPECT_LE(fimDoValor, kWidth - DefaultListDelegate::kRemoveWidth - 16);

    editavel = false;
    const QImage semBotao = paintRow(tile, delegate);
    EXPECT_EQ(count(semBotao, AppTheme::error()), 0);
    EXPECT_GT(int(inkedColumns(semBotao).lastIndexOf(true)), kWidth - 16 - 4);
}

}  // namespace default_list_delegate_test
