#include "views/browse/ContentListModel.h"
#include "models/content/ContentCollection.h"
#include "support/AppTest.h"

#include <QSignalSpy>

using namespace kelvaro;
using namespace testing;

namespace {

class ContentListModelTest : public support::AppTest
{
protected:
    /// Rows as a list of results reads them: without their thumbnails.
    void show(const QList<quint32> &ids)
    {
        for (const quint32 id : ids) {
            auto row = std::make_shared<ContentVO>();
            row->content_id = id;
            row->thumbnailsComplete = false;
            rows.append(row);
        }
        model().contentCollection.replaceRows(rows);
        list.setCollection(&model().contentCollection);
        list.whenThumbnailsLack([this](const QList<quint32> &ids) { asked.append(ids); });
    }

    QByteArray thumbnailOf(int row)
    {
        return list.data(list.index(row), int(list.roleNames().key("thumbnail"))).toByteArray();
    }

    record::List<ContentVO> rows;
    ContentListModel list;
    QList<QList<quint32>> asked;
};

TEST_F(ContentListModelTest, AShownRowAsksOnceForItsScreensThumbnailsAndShowsThemWhenTheyCome)
{
    show({7, 8, 7});
    // The listing that comes twice, as an agenda listing on two days does, is one record.
    rows[2] = rows[0];
    model().contentCollection.replaceRows(rows);

    // Texts alone ask nothing.
    list.data(list.index(1), int(list.roleNames().key("titel")));
    EXPECT_THAT(asked, IsEmpty());
    // The first row shown asks for itself and the rows after it, each listing once.
    EXPECT_EQ(thumbnailOf(0), "");
    for (const int row : {0, 1, 2})
        thumbnailOf(row);
    EXPECT_THAT(asked, ElementsAre(ElementsAre(7U, 8U)));

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    const QList<QByteArray> four{"main", "one", "two", "three"};
    list.thumbnailsLoaded(7, four);
    QList<int> changedRows;
    for (const auto &signal : changed)
        changedRows.append(signal.at(0).toModelIndex().row());
    EXPECT_THAT(changedRows, UnorderedElementsAre(0, 2));
    EXPECT_EQ(thumbnailOf(0), "main");
    EXPECT_EQ(thumbnailOf(2), "main");
    EXPECT_EQ(thumbnailOf(1), "");
    EXPECT_EQ(rows[0]->thumbnails(), four);
    EXPECT_TRUE(rows[0]->thumbnailsComplete);
    EXPECT_FALSE(rows[1]->thumbnailsComplete);
    // They come once: the same answer again, which another screen asked for, changes nothing.
    list.thumbnailsLoaded(7, four);
    EXPECT_EQ(changed.size(), 2);

    // Rows made anew ask again for what they still lack, and only for that.
    list.setCollection(nullptr);
    list.setCollection(&model().contentCollection);
    thumbnailOf(0);
    EXPECT_THAT(asked, SizeIs(1));
    thumbnailOf(1);
    EXPECT_THAT(asked, ElementsAre(ElementsAre(7U, 8U), ElementsAre(8U)));
}

TEST_F(ContentListModelTest, ARowBeyondTheFirstScreenAsksForTheScreenThatItBegins)
{
    QList<quint32> ids;
    for (quint32 id = 1; id <= 40; ++id)
        ids.append(id);
    show(ids);
    thumbnailOf(0);
    thumbnailOf(5);
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_THAT(asked[0], SizeIs(AllOf(Gt(8), Lt(40))));
    const int next = int(asked[0].size());
    thumbnailOf(next);
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(asked[1].first(), quint32(next + 1));
}

} // namespace
