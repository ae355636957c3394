<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>시스템 / 기본값</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>모바일</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>아주 긴 세로</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>아주 긴 가로</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>최신순</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>오래된 순</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>최근 열람</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>휴대폰</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>태블릿</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>30일 이상 지남</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>90일 이상 지남</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>대용량 파일</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>최근 추가됨</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>쇼핑백</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>게임 컨트롤러</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>큰 격자로 보기</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>격자로 보기</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>캡처 있음</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>캡처 많은 순</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>캡처 적은 순</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>정리 안 됨</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>중복 항목</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>“%@”의 이름을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>“%@”을(를) 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>“%@” 폴더를 생성할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>“%@”을(를) 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>“%@” 폴더를 찾을 수 없습니다. 이동되었거나 이름이 변경되었거나 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@”은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro에 “%@”을(를) 읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>프로젝트로 이동</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>컬렉션에 추가</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>출처 도메인이 %@임</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>출처 도메인에 %@ 포함</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>출처가 바탕 화면 스크린샷임</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>파일 형식이 %@임</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>방향이 %@임</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>파일 크기가 %lld MB보다 큼</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>출처 도메인이 다음과 같음</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>출처 도메인에 다음 포함</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>출처가 바탕 화면 스크린샷임</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>파일 형식이 다음과 같음</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>방향이 다음과 같음</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>파일 크기가 다음보다 큼</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>바탕 화면</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>캡처 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Glimora 폴더 선택</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Glimora 확장 프로그램이 스크린샷을 저장하는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>이 폴더 사용</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>바탕 화면 스크린샷</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>알 수 없는 출처</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>바탕 화면 폴더 선택</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Glimora Pro가 바탕 화면의 스크린샷을 찾을 수 있도록 바탕 화면을 선택하세요. 파일은 이동되거나 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>바탕 화면 연결</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>새 스크린샷 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>먼저 Glimora 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>%@를 Glimora 폴더로 이동했습니다.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>%@를 휴지통으로 이동했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>파일 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Glimora 폴더</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>모든 캡처</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>최근 항목</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>스마트</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Glimora 폴더에 있는 모든 스크린샷과 PDF.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>지난 7일 동안의 캡처.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>별표를 표시한 캡처.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>프로젝트 %lld개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, 캡처 %lld개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>컬렉션 %lld개</numerusform>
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
        <translation>모두 최신 상태입니다</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>“%@” 폴더는 링크이거나 Glimora 폴더 밖에 있습니다.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>“%@” 폴더의 캡처.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>바탕 화면의 스크린샷을 현재 위치에서 색인했습니다. 아무것도 이동되지 않았습니다.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro에서 더 이상 이 폴더를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>바탕 화면을 연결하면 그곳에 저장된 스크린샷을 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>모든 출처에서 아직 프로젝트에 속하지 않은 캡처.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>파일이 바이트 단위까지 완전히 같은 캡처.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>다시 살펴볼 만한 캡처입니다. 여기서는 아무것도 자동으로 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>캡처를 가져온 출처.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Glimora에 맡긴 정리 작업.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>연결된 바탕 화면에서 찾은 스크린샷.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>출처 정보가 기록되지 않은 캡처.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>%@에서 가져온 캡처.</translation>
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
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation>일치하는 캡처 없음</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>%@를 이동했습니다</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>%@를 컬렉션에 추가했습니다</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>%@에 태그를 추가했습니다</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>%@를 즐겨찾기에 추가했습니다</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro가 라이브러리를 끝까지 읽지 못해 이 규칙에 맞는 캡처 수를 알 수 없습니다. 라이브러리가 로드된 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro가 지금 바탕 화면을 읽을 수 없어 이 규칙에 맞는 스크린샷 수를 알 수 없습니다. 바탕 화면을 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>“%@”을(를) “%@”(으)로 이동할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>미리보기: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>캡처, 프로젝트 또는 태그 검색</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>캡처 검색</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>팁 닫기</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>스마트 도구</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>%@ 파일</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>미리보기 없음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>익명 사용 합계</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>어떤 기능이 사용되었는지에 대한 일별 합계입니다. 스크린샷, 파일 및 개인 콘텐츠는 비공개로 유지됩니다.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>사용 통계 공유</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>시간에 따라 Glimora가 어떻게 사용되는지 파악하는 데 도움이 됩니다. 이 통계에는 이 설치를 나타내는 임의의 식별자가 포함됩니다.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>무엇이 공유되나요?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ 버전을 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>현재 버전은 %@입니다. 릴리스 페이지에서 새로운 기능과 설치 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro가 최신 버전입니다</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>%@ 버전이 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>업데이트 확인에 실패했습니다</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>릴리스 보기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>모든 릴리스 알림에는 서명이 있으며, Glimora Pro는 알림을 표시하기 전에 서명을 확인합니다. 자동으로 다운로드하거나 설치하지 않습니다.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>새 프로젝트…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>새 컬렉션…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>캡처 찾기…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>라이브러리 다시 스캔</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>파일 관리자에서 Glimora 폴더 보기</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Glimora 폴더 선택…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>찾은 스크린샷</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>다시 연결 필요</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>스크린샷은 바탕 화면에 그대로 남습니다. 연결을 해제하면 폴더만 잊어버립니다. 파일은 이동, 이름 변경 또는 삭제되지 않으며 태그와 메모도 유지됩니다.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>바탕 화면을 연결하면 그곳에 저장된 스크린샷을 찾을 수 있습니다. Glimora Pro는 스크린샷을 현재 위치에서 색인합니다.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>바탕 화면 연결…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Glimora 폴더</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 변경…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>휴지통으로 이동…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>프로젝트 삭제</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>컬렉션 삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>“%@”을(를) 휴지통으로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>파일이 파일 관리자의 휴지통으로 이동됩니다. 휴지통에서 다시 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@를 휴지통으로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>파일이 파일 관리자의 휴지통으로 이동됩니다. 휴지통에서 다시 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>%@에 태그 추가</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>태그는 Glimora Pro에 저장됩니다. 파일 자체는 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>프로젝트를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>이 프로젝트는 비어 있습니다. 삭제하면 Glimora Pro에서 프로젝트가 제거됩니다.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>“%@”을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>컬렉션만 삭제됩니다. 캡처는 라이브러리에 남아 있으며 파일은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>캡처 이름 변경</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>디스크에 있는 파일의 이름이 변경됩니다. 파일 확장자는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>이 빌드의 업데이트 서명 키를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>업데이트 프로그램이 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>업데이트 피드 주소가 안전한 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>업데이트 피드가 안전하지 않은 주소로 리디렉션되었습니다.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>업데이트 피드가 예상보다 큽니다.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>업데이트 피드가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>업데이트 피드를 불러올 수 없습니다(HTTP 상태 %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>업데이트 피드를 불러올 수 없습니다: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>이 빌드의 버전 번호를 비교할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>업데이트 피드를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>업데이트 피드가 이 앱의 키로 서명되지 않았습니다.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>폴더 변경…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>색인된 캡처</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>마지막 스캔</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Glimora Pro가 열려 있는 동안 새 스크린샷이 자동으로 반영됩니다.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>시작 안내</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>시작 안내 재설정…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>시작 화면과 Glimora 폴더 감지를 다시 표시합니다.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>닫기(Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>설정 닫기</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>설정(Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>캡처는 이 컴퓨터에 보관되며 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>시작 안내를 다시 표시하시겠습니까?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>파일은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>시작 안내 보기</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>이 컴퓨터의 저장 공간</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Glimora 폴더 크기</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>여유 디스크 공간</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>스크롤을 빠르게 유지하기 위해 썸네일을 이 컴퓨터에 캐시합니다.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>지워짐</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>썸네일 캐시 지우기</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Glimora 폴더를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Glimora 폴더 다시 연결</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>새 프로젝트(Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>모든 프로젝트</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Glimora 안의 폴더는 자동으로 프로젝트가 됩니다.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>파일 관리자에서 바탕 화면 보기</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>바탕 화면 연결 해제</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>아이콘 및 색상 편집…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>프로젝트 삭제…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora는 기능 사용 현황을 익명의 일별 합계로 집계합니다. 설정 → 개인정보 보호에서 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>로컬에 색인된 %@</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>Glimora에서 %@ 사용 중</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>이 컴퓨터에서 %@ 사용 가능</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>스캔 중…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Glimora 개선에 참여하세요</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Glimora 사용 방식을 공유해 개선에 도움을 주세요. 스크린샷, 파일 및 개인 콘텐츠는 비공개로 유지됩니다.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>선택 사항입니다. 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>통계 공유</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld개 항목</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>정리된 캡처</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>Glimora 확장 프로그램이 스크린샷을 프로젝트 폴더에 저장하면, Glimora Pro가 이를 검색 가능한 시각 라이브러리로 만들어 줍니다.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Glimora Pro에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Glimora가 머물 곳을 선택하세요</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora에는 캡처를 보관하고 정리할 폴더가 하나 필요합니다. 어떤 폴더로 할지는 직접 선택하세요. 보통은 Chrome 확장 프로그램이 저장하는 Downloads / Glimora입니다.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Glimora 폴더 선택</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>나중에 설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Glimora 폴더를 선택하면 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>아직 색인된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>캡처 검색…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>캡처에도 더 나은 자리가 필요합니다.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>스크린샷, 참고 자료, 영감이 다운로드나 바탕 화면에 묻혀 사라져서는 안 됩니다.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>캡처한 모든 것을 한곳에.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Chrome에서 캡처하면 Glimora가 모든 것을 한데 모아 두어 몇 초 만에 다시 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>파일은 언제나 당신의 것입니다.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>라이브러리는 이 컴퓨터에 그대로 있습니다. Glimora는 캡처를 업로드할 수 없습니다. 사용할 폴더는 직접 선택합니다.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>%lld/%lld단계</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Chrome 확장 프로그램이 보통 저장하는 곳입니다. 아래에서 이 폴더를 선택하거나 다른 폴더를 고르세요.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Glimora Pro에 오신 것을 환영합니다, %lld/%lld단계</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>%@(으)로 돌아가기 (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>캡처 없음</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Glimora 확장 프로그램이 저장한 스크린샷이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@”이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>캡처를 이곳으로 옮기거나 Glimora 확장 프로그램의 스크린샷을 이 폴더에 저장하세요.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>이 컬렉션은 비어 있습니다</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>컬렉션 개요에서 캡처를 “%@”(으)로 드래그하거나 속성 패널에서 컬렉션에 추가를 사용하세요.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>모든 캡처가 프로젝트에 있습니다</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>아직 프로젝트에 없는 캡처가 출처와 관계없이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>검토할 항목 없음</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>이 필터와 일치하는 캡처가 없습니다. Glimora Pro는 절대 대신 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>%@에서 온 항목 없음</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>이 출처의 캡처가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>최근 캡처 없음</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>최근 7일 동안의 캡처가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>아직 즐겨찾기가 없습니다</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>캡처에 별표를 달면 여기서 빠르게 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>캡처를 색인하는 중…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>아직 캡처가 없습니다</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>검색과 일치하는 캡처가 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>표시할 항목 없음</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>“%@” 필터와 일치하는 캡처가 없습니다.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>모든 컬렉션</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>바탕 화면에서 새 스크린샷을 검색합니다. 이 화면이 열려 있는 동안 Glimora Pro도 스스로 확인합니다.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>새 컬렉션</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>새 컬렉션 (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>캡처를 다시 비교합니다</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>새 규칙 작성</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>스크린샷을 찾는 중…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Glimora 폴더 보기</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>모든 기간</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>모든 모양</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>바탕 화면 스크린샷</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>바탕 화면 스크린샷을 정리하세요</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>바탕 화면을 연결하면 Glimora Pro가 그곳에 저장된 스크린샷을 옮기거나 바꾸지 않고 찾아 줍니다.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>알아서 찾아 줍니다</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>이름이 무엇이든 Glimora Pro가 찾아냅니다.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>깔끔하게 정리</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>태그와 메모를 추가하고 컬렉션으로 묶으세요.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>옮기는 건 자유</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>준비가 되면 프로젝트로 옮기세요.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>바탕 화면 폴더를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>스크린샷은 그대로입니다. Glimora Pro는 아무것도 옮기거나 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>바탕 화면 다시 연결</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>아직 바탕 화면 스크린샷이 없습니다</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>바탕 화면에 저장된 스크린샷은 Glimora Pro가 찾으면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>“%@” 파일은 일반 PNG, JPEG 또는 PDF 파일이 아니므로 열지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>캡처 %lld개를 컬렉션에 추가</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>즐겨찾기에서 캡처 %lld개 제거</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>캡처 %lld개를 즐겨찾기에 추가</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>캡처 %lld개에 태그 추가…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>태그 추가…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>컬렉션에서 캡처 %lld개 제거</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>컬렉션에서 제거</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>파일 경로 복사</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>캡처 %lld개를 휴지통으로 이동…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@, %@, %@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>추가 동작</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>캡처 날짜</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Glimora 폴더(프로젝트 없음)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>캡처 %lld개를 프로젝트로 이동</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>나만의 라이브러리 만들기</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>컬렉션을 사용하면 원본 파일을 옮기지 않고 원하는 주제별로 캡처를 정리할 수 있습니다.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>모으기</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>스크린샷을 프로젝트, 아이디어 또는 영감별로 묶으세요.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>섞기</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>같은 캡처를 여러 컬렉션에 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>내 방식대로 정리</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>캡처를 컬렉션으로 드래그하거나 여러 개를 한 번에 추가하세요.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>첫 컬렉션 만들기</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>캡처를 프로젝트로 정리하기</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>프로젝트는 Glimora 폴더 안의 폴더입니다. 여기에서 만들거나 파일 관리자에서 폴더를 추가하면 Glimora가 모든 것을 동기화합니다.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>프로젝트를 만들면 Glimora가 폴더를 만들어 줍니다.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>항상 동기화</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Glimora 안의 폴더는 자동으로 프로젝트가 됩니다.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>자연스럽게 이동</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>캡처를 프로젝트 사이로 드래그하면 원본 파일도 함께 이동합니다.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>첫 프로젝트 만들기</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>사본 %lld개가 중복 확인 후 변경되어 휴지통으로 이동하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>이 그룹의 기타 옵션</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>추가 사본 %lld개를 휴지통으로 이동</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>추가 사본을 휴지통으로 이동</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>동일한 사본 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>각 %@</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ 확보 가능</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>이것 유지</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>유지함</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>모두 휴지통으로 이동…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>모두 휴지통으로 이동</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>사본 %lld개를 모두 휴지통으로 이동하겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>이 캡처의 모든 사본을 제거하며 하나도 남기지 않습니다. 사본은 휴지통으로 이동하므로 파일 관리자에서 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>이중 클릭하여 열기</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>캡처를 비교하는 중…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>중복 항목 없음</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro는 파일 자체를 비교하므로 완전히 같은 사본만 해당됩니다. 같은 페이지의 캡처 두 개는 중복 항목이 아닙니다.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>모든 기간</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>이 기간의 캡처만 표시</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>모든 모양</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>이 방향의 캡처만 표시</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>아직 출처 없음</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Glimora Pro가 캡처의 출처를 알면 여기에 웹사이트별로 묶여 표시됩니다.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>검색과 일치하는 출처가 없습니다.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>%@ 캡처됨</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>이동…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>%@ 복사</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부사항</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>자동(%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>캡처 %@개 선택됨</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>메모 추가…</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>%@ 미리보기</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>출처 URL</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>뷰포트</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>브라우저에서 출처 URL 열기</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>%@ 태그 제거</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>태그를 입력하고 Return 키를 누르십시오</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>선택된 캡처 없음</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>캡처를 선택하면 더 큰 미리보기와 세부사항을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro가 새 캡처를 대신 정리합니다. 규칙은 아무것도 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>동작</translation>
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
        <translation>영감</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>아직 프로젝트 없음</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>아직 컬렉션 없음</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>조건: %@, 동작: %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>규칙 편집</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>규칙 생성</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>규칙 저장</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>기존 캡처 확인 중…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>앞으로만</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>기존 + 앞으로</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>조건: %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>이 규칙 끄기</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>이 규칙 켜기</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>규칙 삭제</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>규칙만 삭제됩니다. 규칙이 이미 정리한 캡처는 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>기존 및 앞으로의 캡처</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>라이브러리에 이미 있는 %@와 앞으로 일치하는 캡처에 이 규칙을 적용합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>일치하는 캡처 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>앞으로의 캡처만</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>기존 라이브러리는 그대로 둡니다. 지금부터 일치하는 새 캡처에만 이 규칙을 적용합니다.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>이 규칙을 적용할까요?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>이 규칙과 일치하는 항목: %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>기존 캡처 %lld개</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>아직 규칙 없음</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>규칙은 새 캡처를 대신 정리합니다. 캡처가 조건에 맞으면 Glimora Pro가 정리합니다. 규칙은 아무것도 삭제하지 않습니다.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>규칙 생성</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>아직 컬렉션이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>캡처 %lld개를 추가할 위치</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>“%@” 열기</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>“%@”에서 제거</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>%@에서 제거</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>컬렉션 이름</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>예: 웹사이트 영감</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>검색과 일치하는 컬렉션이 없습니다.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>컬렉션 삭제…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>캡처 유지</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>모든 캡처를 기본 Glimora 폴더로 되돌립니다. Glimora Pro의 ‘정리 안 됨’에 표시됩니다.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>대상 위치</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>캡처도 삭제</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>이 프로젝트와 그 안의 모든 캡처를 삭제합니다.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>이동 위치</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>휴지통(파일 관리자에서 복구 가능)</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>“%2$@” 안의 %1$@를 어떻게 할지 선택하세요.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@”에는 Glimora가 관리하지 않는 %@도 있습니다. 이 파일들은 건드리지 않으므로 직접 지울 때까지 폴더가 남아 있습니다.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>예: 고객 작업</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>검색과 일치하는 프로젝트가 없습니다.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>이 필터와 일치하는 프로젝트가 없습니다.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>캡처를 휴지통으로 옮기는 중… %@/%@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>캡처를 Glimora 폴더로 옮기는 중… %@/%@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@”을(를) 아직 삭제하는 중입니다. 삭제가 끝나면 이 프로젝트를 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>“%@”을(를) 열 수 없습니다: 응답한 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>“%@”을(를) 파일 관리자에서 보여 줄 수 없습니다: 응답한 파일 관리자가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>캡처 %lld개를 여시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>각 캡처가 기본 응용 프로그램의 별도 창에서 열립니다.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>줄 바꿈, 제어 문자 또는 보이지 않는 서식 문자가 없는 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>이름이 너무 깁니다. 더 짧은 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>“.”로 시작하지 않는 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>메모에는 최대 %@자까지 입력할 수 있습니다. 나머지는 제외되었습니다.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>태그에는 최대 %@자까지 입력할 수 있습니다. 나머지는 제외되었습니다.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>라이브러리를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro가 라이브러리 폴더 스캔을 마치지 못했습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>캡처를 옮기는 중… %@/%@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>캡처를 옮기기 전에 “%@” 프로젝트가 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>캡처를 아직 이동하는 중입니다. 완료되면 이 프로젝트를 삭제할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>캡처를 “%@”(으)로 옮기는 중에 Glimora Pro가 닫혔습니다. %lld개(전체 %lld개)를 옮겼고 나머지는 원래 위치에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>규칙 “%@”이(가) 캡처를 “%@”(으)로 옮기는 중에 Glimora Pro가 닫혔습니다. %lld개(전체 %lld개)를 옮겼습니다. 나머지는 이제 규칙이 옮깁니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>캡처를 휴지통으로 옮기는 중에 Glimora Pro가 닫혔습니다. %lld개(전체 %lld개)를 옮겼고 나머지는 원래 위치에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>“%@” 프로젝트를 삭제하는 중에 Glimora Pro가 닫혔습니다. 캡처 %lld개(전체 %lld개)를 프로젝트 밖으로 옮겼고 나머지는 프로젝트에 남아 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro가 옮길 파일을 기록하지 못해 아무 파일도 옮기지 않았습니다. 디스크가 가득 찼습니다. Glimora Pro 데이터 폴더(%@)가 있는 디스크의 공간을 확보한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro가 옮길 파일을 기록하지 못해 아무 파일도 옮기지 않았습니다. Glimora Pro 데이터 폴더(%@) 또는 그 안의 폴더가 읽기 전용이거나 쓸 수 없습니다. 폴더 권한을 확인하세요.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro가 옮길 파일을 기록하지 못해 아무 파일도 옮기지 않았습니다. Glimora Pro 데이터 폴더(%@) 안에 Glimora Pro 전용 폴더 대신 링크나 다른 사용자의 폴더가 있습니다. 그것을 옮긴 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro가 규칙을 저장하지 못해서(%@) 캡처를 하나도 이동하지 않았습니다. 공간을 확보하거나 Glimora Pro 데이터 폴더의 권한을 확인한 다음 규칙을 다시 저장하세요.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>변경 사항을 “%@”에 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Glimora Pro가 열려 있는 동안에는 변경 사항이 유지되며, 다음에 변경하거나 종료할 때 다시 저장을 시도합니다.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>종료하기 전에 최근 변경 사항을 “%@”에 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>저장하지 못한 변경 사항은 사라집니다.</translation>
    </message>
</context>
</TS>
