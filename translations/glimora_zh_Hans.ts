<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>系统 / 默认</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>移动设备</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>选定区域</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>选定区域</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>超高</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>超宽</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>最早</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>上次查看</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>平板电脑</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>30 天以前</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>90 天以前</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>最近添加</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>购物袋</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>游戏手柄</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>以大网格显示</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>以网格显示</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>以列表显示</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>有截图</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>最近活跃</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>截图最多</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>截图最少</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>未整理</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重复项</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>更早</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>无法重命名“%@”。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>无法移动“%@”。</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>无法创建文件夹“%@”。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>无法将“%@”移到回收站。</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>找不到文件夹“%@”。它可能已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@”不是文件夹。</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro 没有读取“%@”的权限。</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>移到项目</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>添加到合集</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>来源域名为 %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>来源域名包含 %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>来源为桌面截图</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>文件格式为 %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>方向为 %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>文件大小超过 %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>来源域名为</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>来源域名包含</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>来源为桌面截图</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>文件格式为</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>方向为</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>文件大小超过</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>桌面</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld 张截图</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>选择你的 Glimora 文件夹</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>选择 Glimora 扩展保存截图的文件夹。</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>桌面截图</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>未知来源</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>选择你的桌面文件夹</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>选择你的桌面，以便 Glimora Pro 在其中查找截图。你的文件不会被移动或更改。</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>连接桌面</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld 张新截图</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>请先选择一个 Glimora 文件夹。</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>已将 %@ 移到你的 Glimora 文件夹。</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>已将 %@ 移到回收站。</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Glimora 文件夹</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>所有截图</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>你的 Glimora 文件夹中的所有截图和 PDF。</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>最近 7 天的截图。</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>你加了星标的截图。</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@，%lld 张截图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld 个合集</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>一切都是最新的</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>文件夹“%@”是链接，或位于你的 Glimora 文件夹之外。</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>“%@”文件夹中的截图。</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>你桌面上的截图，已在原位置编入索引。没有移动任何文件。</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro 无法再打开此文件夹。</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>连接你的桌面，以查找保存在那里的截图。</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>来自所有来源、尚未加入项目的截图。</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>文件逐字节完全相同的截图。</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>值得再看一眼的截图。这里不会替你删除任何内容。</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>你的截图来自哪里。</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>你交给 Glimora 完成的整理工作。</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>在已连接的桌面上找到的截图。</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>未记录来源的截图。</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>来自 %@ 的截图。</translation>
    </message>
    <message>
        <source>Glimora Pro</source>
        <translation>Glimora Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@，%@</translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation>没有匹配的截图</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>已移动 %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>已将 %@ 添加到合集</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>已为 %@ 添加标签</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>已将 %@ 添加到收藏</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro 未能读完你的资料库，因此无法得知此规则匹配多少张截图。请在资料库加载完成后重试。</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro 目前无法读取你的桌面，因此无法得知此规则匹配多少张截图。请重新连接桌面后重试。</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>无法将“%@”移到“%@”：%@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>预览：%@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>搜索截图、项目或标签</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>搜索截图</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>关闭提示</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>智能工具</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>%@ 文件</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>无预览</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>匿名使用汇总</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>每天各功能使用情况的汇总。你的截图、文件和个人内容始终保密。</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>共享使用统计</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>帮助我们了解 Glimora 随时间的使用情况。这些统计数据带有此安装的随机标识符。</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>共享哪些内容？</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ 现已推出</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>你当前的版本为 %@。发布页面介绍了新功能及安装方法。</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro 已是最新版本</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>版本 %@ 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>查看版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>每条版本通知都经过签名，Glimora Pro 会在显示前验证签名。不会自动下载或安装任何内容。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>新建项目…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>新建合集…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>查找截图…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>重新扫描资料库</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>在文件管理器中显示 Glimora 文件夹</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>选择 Glimora 文件夹…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>找到的截图</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>需要重新连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>截图会保留在你的桌面上。断开连接只会忘记该文件夹：不会移动、重命名或删除任何文件，你的标签和备注也会保留。</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>连接你的桌面，以查找保存在那里的截图。Glimora Pro 会在原位置为它们编制索引。</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>连接桌面…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Glimora 文件夹</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>移到回收站…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>删除合集</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>要将“%@”移到回收站吗？</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>该文件将被移到文件管理器的回收站。你可以从那里将其还原。</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>要将 %@ 移到回收站吗？</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>这些文件将被移到文件管理器的回收站。你可以从那里将其还原。</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>为 %@ 添加标签</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>标签由 Glimora Pro 存储，文件本身不会被更改。</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>要删除项目吗？</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>此项目为空。删除后，该项目将从 Glimora Pro 中移除。</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>要删除“%@”吗？</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>只会删除合集。截图仍保留在你的资料库中，不会更改任何文件。</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>重命名截图</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>这会重命名磁盘上的文件。文件扩展名保持不变。</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>此版本的更新签名密钥不可用。</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>更新程序尚未启动。</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>更新源的地址不是安全的 https 地址。</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>更新源重定向到了不安全的地址。</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>更新源大于预期。</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>更新源未及时响应。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>无法加载更新源（HTTP 状态 %@）。</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>无法加载更新源：%@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>无法比较此版本的版本号。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>无法读取更新源。</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>更新源未使用此应用的密钥签名。</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>更改文件夹…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>已索引的截图</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>上次扫描</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Glimora Pro 打开时会自动收录新截图。</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>新手引导</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>重置新手引导…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>再次显示欢迎屏幕和 Glimora 文件夹检测。</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭 (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>关闭设置</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>设置 (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>你的截图保留在这台电脑上，绝不会上传。</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>要再次显示新手引导吗？</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>你的文件不会被更改。</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>显示新手引导</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>此电脑上的存储空间</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Glimora 文件夹大小</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>可用磁盘空间</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>缩略图缓存在这台电脑上，以保持滚动流畅。</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>清除缩略图缓存</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>出现问题</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Glimora 文件夹不可用</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>重新连接 Glimora 文件夹</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>新建项目 (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>所有项目</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Glimora 中的文件夹会自动成为项目。</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>在文件管理器中显示桌面</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>断开桌面连接</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>编辑图标和颜色…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>删除项目…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora 会以匿名的每日汇总方式统计其功能的使用情况。你可以在“设置”→“隐私”中关闭此功能。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>已在本地索引 %@</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>Glimora 占用 %@</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>此电脑可用 %@</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>帮助改进 Glimora</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>分享你使用 Glimora 的方式，帮助我们改进它。你的截图、文件和个人内容始终保密。</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>可选。你可以随时更改。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>共享统计数据</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>井井有条的截图</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>Glimora 扩展会把截图保存到项目文件夹中，Glimora Pro 再将它们整理成可搜索的视觉资料库。</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>欢迎使用 Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>选择 Glimora 的存放位置</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora 需要一个文件夹来存放和整理你的截图。由你来选择，通常是 Chrome 扩展保存截图的 Downloads / Glimora。</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>选择 Glimora 文件夹</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>之后可以在设置中更改。</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>选择 Glimora 文件夹后即可使用。</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>尚未建立索引</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>搜索你的截图…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>你的截图值得更好的归宿。</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>截图、参考资料和灵感，不该淹没在“下载”或桌面里。</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>你截取的一切，尽在一处。</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>在 Chrome 中截图，Glimora 会把一切集中保管，让你几秒内就能再次找到。</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>你的文件始终属于你。</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>你的资料库保存在这台电脑上。Glimora 无法上传你的截图。它使用哪个文件夹，由你决定。</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>第 %lld 步，共 %lld 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>这是 Chrome 扩展通常的保存位置。可在下方选择它，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>欢迎使用 Glimora Pro，第 %lld 步，共 %lld 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>返回%@（Ctrl+[）</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>没有截图</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Glimora 扩展保存的截图会显示在这里。</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@”为空</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>将截图移到这里，或把 Glimora 扩展的截图保存到此文件夹。</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>此合集为空</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>在合集概览中将截图拖到“%@”上，或在检查器中使用“添加到合集”。</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>所有截图都已归入项目</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>尚未归入项目的截图会显示在这里，无论来源。</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>没有需要检查的内容</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>没有截图符合此筛选条件。Glimora Pro 绝不会替你删除任何内容。</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>没有来自 %@ 的内容</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>来自此来源的截图会显示在这里。</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>没有最近的截图</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>最近 7 天的截图会显示在这里。</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>还没有收藏</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>为截图加星标，即可在这里快速找到。</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>正在为截图建立索引…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>还没有截图</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>没有截图符合你的搜索。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>没有截图符合“%@”筛选条件。</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>所有合集</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>扫描桌面上的新截图。此页面打开时，Glimora Pro 也会自动检查。</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>新建合集</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>新建合集（Ctrl+Alt+N）</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>重新比较你的截图</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>新建规则</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>编写新规则</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>正在查找截图…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>显示 Glimora 文件夹</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>任意时间</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>任意形状</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>桌面截图</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>整理你的桌面截图</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>连接你的桌面，Glimora Pro 会找到保存在那里的截图，且不会移动或更改它们。</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>自动为你找到</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>无论文件名是什么，Glimora Pro 都能找到它们。</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>井井有条</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>添加标签和备注，并将它们归入合集。</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>由你决定去留</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>准备好后再将它们移入项目。</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>桌面文件夹不可用</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>你的截图完好无损。Glimora Pro 没有移动或更改任何内容。</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>重新连接桌面</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>还没有桌面截图</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>保存到桌面的截图被 Glimora Pro 找到后会显示在这里。</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>未打开“%@”，因为它不是普通的 PNG、JPEG 或 PDF 文件。</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>将 %lld 个截图添加到合集</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>从收藏中移除 %lld 个截图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>将 %lld 个截图添加到收藏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>为 %lld 个截图添加标签…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>添加标签…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>从合集中移除 %lld 个截图</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>从合集中移除</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>拷贝文件路径</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>将 %lld 个截图移到回收站…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@，%@，%@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>更多操作</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>截取时间</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Glimora 文件夹（无项目）</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>将 %lld 个截图移到项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>打造你自己的资料库</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>合集让你围绕任何主题整理截图，而无需移动原始文件。</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>收集</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>按项目、想法或灵感将截图分组。</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混搭</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>同一张截图可以属于多个合集。</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>按你的方式整理</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>将截图拖入合集，或一次添加多张。</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>创建你的第一个合集</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>用项目整理截图</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>项目就是 Glimora 文件夹中的文件夹。在这里创建，或在文件管理器中添加文件夹，Glimora 会保持一切同步。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>创建项目后，Glimora 会为你创建文件夹。</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>始终同步</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Glimora 中的文件夹会自动成为项目。</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>自然移动</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>在项目之间拖动截图，原始文件也会随之移动。</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>创建你的第一个项目</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld 个副本在重复项检查后已更改，未移到回收站。</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>此组的其他选项</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>将 %lld 个多余副本移到回收站</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>将多余副本移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld 个相同副本</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>每个 %@</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>可释放 %@</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>保留此项</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>全部移到回收站…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>全部移到回收站</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>要将全部 %lld 个副本移到回收站吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>这会移除此截图的所有副本，一个也不保留。它们会进入回收站，你可以在文件管理器中从那里恢复。</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>双击打开</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>正在比较你的截图…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>未发现重复项</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro 比较的是文件本身，因此只有完全相同的副本才算数。同一页面的两张截图不算重复项。</translation>
    </message>
    <message>
        <source>When</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>任何时间</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>仅显示此期间的截图</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>任何形状</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>仅显示此方向的截图</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>暂无来源</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>当 Glimora Pro 知道截图的来源时，它会按网站分组显示在这里。</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>没有与搜索匹配的来源。</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>截取于%@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>移到…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>拷贝%@</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>自动（%@）</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>已选择 %@ 张截图</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除选择</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>添加备注…</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>%@的预览</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>来源 URL</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>视口</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>在浏览器中打开来源 URL</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>移除标签%@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>输入标签并按下回车键</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>未选择截图</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>选择一张截图以查看更大的预览及其详细信息。</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro 会为你整理新截图。规则绝不会删除任何内容。</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Quillabe</source>
        <translation>Quillabe</translation>
    </message>
    <message>
        <source>quillabe.com</source>
        <translation>quillabe.com</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>TagExample</source>
        <translation>灵感</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>还没有项目</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>还没有合集</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>当%@时，%@。</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>新建规则</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>编辑规则</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>创建规则</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>存储规则</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>正在检查现有截图…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>仅未来</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>现有 + 未来</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>当%@时</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>关闭此规则</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>打开此规则</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>只会删除规则本身。它已整理的截图会保留在原处。</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>现有和未来的截图</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>将此规则应用于资料库中已有的%@，以及今后匹配的截图。</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld 张匹配的截图</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>仅限未来的截图</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>保持现有资料库不变。此规则只应用于从现在起匹配的新截图。</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>应用此规则？</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>此规则匹配%@。</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld 张现有截图</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>还没有规则</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>规则会替你整理新截图：当截图满足某个条件时，Glimora Pro 就会将其归档。规则绝不会删除任何内容。</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>创建规则</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>还没有合集。</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>将 %lld 个截图添加到</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>打开“%@”</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>从“%@”中移除</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>从 %@ 中移除</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>合集名称</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>例如：网站灵感</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>没有与搜索匹配的合集。</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>删除合集…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>保留截图</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>所有截图都会移回你的 Glimora 主文件夹，并显示在 Glimora Pro 的“未整理”中。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>同时删除截图</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>删除此项目及其中的所有截图。</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>回收站，可在文件管理器中恢复</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>选择如何处理“%2$@”中的 %1$@。</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@”中还有 %@ 不由 Glimora 管理。这些文件不会被改动，因此在你移除它们之前，文件夹会一直保留。</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>例如：客户工作</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>没有与搜索匹配的项目。</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>没有与此筛选条件匹配的项目。</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>正在将截图移到回收站… %@ / %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>正在将截图移到你的 Glimora 文件夹… %@ / %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@”仍在删除中。删除完成后，你就可以删除此项目。</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>无法打开“%@”：没有应用程序响应。</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>无法在文件管理器中显示“%@”：没有文件管理器响应。</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>要打开 %lld 张截图吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>每张截图都会在其默认应用程序的单独窗口中打开。</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>请输入不含换行符、控制字符或不可见格式字符的名称。</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>此名称过长。请输入较短的名称。</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>请输入不以“.”开头的名称。</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>备注最多可容纳 %@ 个字符。其余部分已略去。</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>标签最多可容纳 %@ 个字符。其余部分已略去。</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>无法读取你的资料库</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro 未能完成对资料库文件夹的扫描。你的文件没有被改动。</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>正在移动截图… %@ / %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>在将截图移入之前，“%@”已被删除。</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>仍在移动截图。完成后即可删除此项目。</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro 在将截图移入“%@”时被关闭：已移动 %lld 个（共 %lld 个），其余的留在原处。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro 在规则“%@”将截图移入“%@”时被关闭：已移动 %lld 个（共 %lld 个）。该规则现在会移动其余的截图。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro 在将截图移到回收站时被关闭：已移动 %lld 个（共 %lld 个），其余的留在原处。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro 在删除项目“%@”时被关闭：已移出 %lld 个截图（共 %lld 个），其余的仍留在该项目中。</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro 无法记下即将移动的文件，因此没有移动任何文件。磁盘已满：请在 Glimora Pro 数据文件夹（%@）所在的磁盘上释放一些空间后重试。</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro 无法记下即将移动的文件，因此没有移动任何文件。Glimora Pro 的数据文件夹（%@）或其中的某个文件夹为只读或无法写入：请检查它们的权限。</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro 无法记下即将移动的文件，因此没有移动任何文件。Glimora Pro 的数据文件夹（%@）中，Glimora Pro 自己的某个文件夹所在位置是一个链接或其他用户的文件夹：请将其移走后重试。</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro 无法保存你的规则（%@），因此没有移动任何截图。请释放一些空间或检查 Glimora Pro 数据文件夹的权限，然后再次保存规则。</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>无法将你的更改保存到“%@”：%@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>在 Glimora Pro 打开期间，这些更改会保留；下次更改时以及退出时会再次尝试保存。</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>退出前无法将你最近的更改保存到“%@”：%@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>未能保存的更改将会丢失。</translation>
    </message>
</context>
</TS>
