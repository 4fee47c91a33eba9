// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-make-manual OUT.html TITLE SOURCE.md...: the manual the Help menu
// opens, one HTML page made from Markdown chapters, so that the lesson-file
// format and the teacher's guide are written once, in the tree's documents.
// The pictures the chapters show are looked for beside OUT.html.
// Qt's own Markdown reader writes the HTML that Qt's text browser shows best.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <cstdio>
#include <cstdlib>

namespace {

// Wider pictures are shown at this width, so that two fit side by side in
// a window of the usual size.
constexpr int kPictureWidth = 340;

// The pictures sit beside the page: each wider than kPictureWidth gets that
// width and the height that keeps its shape.
void FitPictures(QTextDocument& document, const QString& folder)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSize size = QImageReader(folder + QLatin1Char('/') + image.name()).size();
            if (!size.isValid() || size.width() <= kPictureWidth)
                continue;
            image.setWidth(kPictureWidth);
            image.setHeight(double(kPictureWidth) * size.height() / size.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
}

QString ReadText(const char* path, bool& ok)
{
    QFile file(QString::fromLocal8Bit(path));
    ok = file.open(QIODevice::ReadOnly);
    return ok ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mazora-make-manual OUT.html TITLE SOURCE.md...\n");
        return 2;
    }
    // No display is needed to lay out text; the build may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString markdown;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const QString chapter = ReadText(argv[i], ok);
        if (!ok) {
            std::fprintf(stderr, "mazora-make-manual: cannot read %s\n", argv[i]);
            return 1;
        }
        markdown += chapter + QStringLiteral("\n\n");
    }
    QTextDocument document;
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    document.setMetaInformation(QTextDocument::DocumentTitle, QString::fromUtf8(argv[2]));
    FitPictures(document, QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath());

    // The body's font is the one this tool happened to lay out with; the
    // reader's own (a browser's, or the program's larger presentation font)
    // is the right one.
    QString html = document.toHtml();
    html.replace(QRegularExpression(QStringLiteral("<body style=\"[^\"]*\">")), QStringLiteral("<body>"));

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(html.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "mazora-make-manual: cannot write %s\n", argv[1]);
        return 1;
    }
    return EXIT_SUCCESS;
}
