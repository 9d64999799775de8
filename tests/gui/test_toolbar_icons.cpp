#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <gtest/gtest.h>

#include "gui/Bindings.h"

namespace {

// WCAG relative luminance and contrast ratio.
double luminance(QColor c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(QColor a, QColor b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The toolbar is dark; each of its pictures must stand out from it, or the
// key it marks can barely be seen.
TEST(ToolbarIcons, EveryIconStandsOutFromTheDarkToolbar) {
    ks::gui::setAssetRoot(KS_PROGRAM_DIR);
    const QColor toolbar("#1d3557");
    for (int n = 1; n <= 9; ++n) {
        QImage img = ks::gui::assetPixmap("ilstMdi", n, QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull()) << n;
        int painted = 0, lost = 0; // painted pixels, and those that blend into the toolbar
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                QColor c = img.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                ++painted;
                lost += contrast(c, toolbar) < 2.0;
            }
        ASSERT_GT(painted, 0) << n;
        // Dark details on a light part of a picture are fine; a picture
        // drawn mostly in the toolbar's own dark colours is not.
        EXPECT_LE(double(lost) / painted, 0.4) << "icon " << n;
    }
}

// A greyed key's picture is made once with its icon, not at each paint from
// Qt's bounded cache, which the screens' large pictures keep emptying; it
// looks as the one Qt would make.
TEST(ToolbarIcons, AGreyedKeysPictureIsKeptWithItsIcon) {
    ks::gui::setAssetRoot(KS_PROGRAM_DIR);
    for (int n = 1; n <= 9; ++n) {
        const QIcon icon = ks::gui::assetIcon("ilstMdi", n);
        const QPixmap greyed = icon.pixmap(QSize(32, 32), QIcon::Disabled);
        QPixmapCache::clear();
        EXPECT_EQ(icon.pixmap(QSize(32, 32), QIcon::Disabled).cacheKey(), greyed.cacheKey()) << "made anew, icon " << n;
        QStyleOption opt;
        opt.palette = QGuiApplication::palette();
        const QPixmap qts =
            QApplication::style()->generatedIconPixmap(QIcon::Disabled, icon.pixmap(QSize(32, 32)), &opt);
        EXPECT_EQ(greyed.toImage().convertToFormat(QImage::Format_ARGB32),
                  qts.toImage().convertToFormat(QImage::Format_ARGB32))
            << "icon " << n;
    }
}
